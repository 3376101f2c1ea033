#include "sdk/internal/Systems/Persistence/VPersistenceController.hpp"

#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSError.hpp"
#include "sdk/internal/Constants.hpp"
#include "sdk/internal/Extensions/Foundation/URL.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

using FileLocations = MobileSDKConstants::FileLocations;

void VPersistenceController::writeLocalStorage(std::span<const std::byte> snapshot) {
    v_logger().verbose(Tag::persistence());
    v_createDirectory(FileLocations::vosket());
    try {
        FileManager::writeAtomically(FileLocations::userData().path(), snapshot);
        v_logger().verbose("Save user data", Tag::persistence());
    } catch (const NSError& error) {
        v_logger().error([&] { return "Unable to save user data, error: " + error.description(); }, Tag::persistence());
    }
}

std::optional<std::string> VPersistenceController::readLocalStorage() {
    v_logger().verbose(Tag::persistence());
    const URL file = FileLocations::userData();
    if (!v_fileExists(file)) {
        return std::nullopt;
    }
    try {
        return textFromData(FileManager::read(file.path()));
    } catch (const NSError& error) {
        v_logger().error([&] { return "Unable to read user data, error: " + error.description(); }, Tag::persistence());
        return std::nullopt;
    }
}

} // namespace vosket

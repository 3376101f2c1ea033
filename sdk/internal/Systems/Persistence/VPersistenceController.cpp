/*
 * Saves and reads back one user data file through a single background writer. A save only hands
 * its snapshot to the writer, whose queue then runs the file write. A read first waits for that
 * queue, so it sees the saves submitted before it.
 */
#include "sdk/internal/Systems/Persistence/VPersistenceController.hpp"

#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/LastingFailure.hpp"
#include "platform/Foundation/NSError.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "sdk/internal/Constants.hpp"
#include "sdk/internal/Extensions/Foundation/URL.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/ReverseDomain.hpp"
#include "sdk/internal/Systems/Persistence/VSnapshotWriter.hpp"
#include "sdk/internal/Utilities/Configuration/DamagedFile.hpp"

namespace vosket {
namespace {

using FileLocations = MobileSDKConstants::FileLocations;

/// On the writer's queue alone.
void save(const Data& snapshot) {
    // Kept between calls, so that an error that lasts need not be logged at every save. They need
    // no lock, because the queue runs one save at a time.
    static Immortal<LastingFailure> failure;
    static Immortal<LastingFailure> folderFailure;
    // Comes before the write, which needs the folder. It has its own failure record, so a
    // successful write does not clear a folder error.
    v_createDirectory(FileLocations::vosket(), *folderFailure);
    try {
        FileManager::writeAtomically(FileLocations::userData().path(), snapshot);
        failure->clear();
        v_logger().verbose("Save user data", Tag::persistence());
    } catch (const NSError& error) {
        if (failure->isNew(error)) {
            v_logger().error([&] { return "Unable to save user data, error: " + error.description(); },
                             Tag::persistence());
        }
    }
}

VSnapshotWriter& writer() {
    // One writer for the whole process: a second one would have its own queue, and the order of
    // saves would be lost.
    static Immortal<VSnapshotWriter> writer(reverseDomainLabel(".sdk.persistence.queue"), save);
    return *writer;
}

} // namespace

void VPersistenceController::writeLocalStorage(Data snapshot) {
    v_logger().verbose(Tag::persistence());
    writer().submit(std::move(snapshot));
}

std::optional<std::string> VPersistenceController::readLocalStorage() {
    v_logger().verbose(Tag::persistence());
    // Without this wait, a read right after a save could return the older text. It must not run on
    // the writer's queue, which would then wait for itself.
    writer().waitUntilWritten();
    const URL file = FileLocations::userData();
    if (!v_fileExists(file)) {
        return std::nullopt;
    }
    try {
        auto text = textFromData(FileManager::read(file.path()));
        if (!text) {
            logDamagedFile(file.path(), "it is not UTF-8");
        }
        return text;
    } catch (const NSError& error) {
        v_logger().error([&] { return "Unable to read user data, error: " + error.description(); }, Tag::persistence());
        return std::nullopt;
    }
}

} // namespace vosket

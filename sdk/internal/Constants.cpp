/*
 * Builds the SDK's file locations, each from the one before, so moving a folder moves what lies in
 * it.
 */
#include "sdk/internal/Constants.hpp"

#include "platform/Foundation/FileManager.hpp"

namespace vosket {

URL MobileSDKConstants::FileLocations::document() {
    return URL::fileURL(FileManager::documentsDirectory());
}

URL MobileSDKConstants::FileLocations::vosket() {
    return document().appendingPathComponent(libraryName);
}

// Gives `VosketMobileSDK/VosketUserData.json` under the documents folder.
URL MobileSDKConstants::FileLocations::userData() {
    return vosket().appendingPathComponent(Files::Name::vosketUser).appendingPathExtension(Files::Extension::json);
}

} // namespace vosket

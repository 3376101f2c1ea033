#include "example/SceneDelegate.hpp"
#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSError.hpp"
#include "platform/Gtk/UIApplicationMain.hpp"
#include "platform/Web/TrustedCertificates.hpp"

#include <cstdlib>
#include <iostream>

namespace {

/// The example's server signs its own certificate. A host whose page lies on a public server needs none of this.
void trustLocalServer(const char* certificateFile) {
    try {
        const auto certificate = platform::textFromData(platform::FileManager::read(certificateFile));
        platform::trustCertificate(certificate.value_or(""), "localhost");
    } catch (const platform::NSError& error) {
        std::cerr << "Cannot trust " << certificateFile << ": " << error.what() << '\n';
    }
}

} // namespace

// The SDK has started by now, with the key in bundle/Vosket-Info.plist.
int main(int argc, char** argv) {
    if (const char* certificateFile = std::getenv("SHOP_CERTIFICATE")) {
        trustLocalServer(certificateFile);
    }
    const auto delegate = std::make_shared<shop::SceneDelegate>();
    vosket::VosketSDK::setDelegate(delegate);
    return platform::UIApplicationMain(argc, argv, {.scene = delegate});
}

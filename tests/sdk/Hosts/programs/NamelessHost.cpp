// Names no symbol of the SDK, and prints what it finds of it at the start of main.

#include "platform/Runtime/Class.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "sdk/internal/VSessionConfiguration.hpp"

using namespace platform;

int main() {
    Class* managerClass = NSClassFromString("VosketMobileSDKManager");
    if (managerClass == nullptr) {
        print("the SDK is not loaded");
        return 1;
    }
    const auto manager = send<std::shared_ptr<NSObject>()>(*managerClass, "sharedInstance");
    print(send<bool()>(*manager, "isSDKActivated") ? "host: started" : "host: not started");

    if (const auto session = send<std::shared_ptr<vosket::VSessionConfiguration>()>(*manager, "sessionConfiguration")) {
        print("host: key " + session->apiKey());
        print("host: button " + session->theme()->buttonTemplate()->titleColor());
        print("host: snackbar " + session->theme()->snackbarView()->backgroundColor());
    }
}

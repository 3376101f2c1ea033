// Names no symbol of the SDK, and prints what it finds of it at the start of main.

#include "platform/Runtime/Class.hpp"
#include "platform/Runtime/Diagnostics.hpp"

using namespace platform;

int main() {
    Class* managerClass = NSClassFromString("VosketMobileSDKManager");
    if (managerClass == nullptr) {
        print("the SDK is not loaded");
        return 1;
    }
    const auto manager = send<std::shared_ptr<NSObject>()>(*managerClass, "sharedInstance");
    const bool started = send<bool()>(*manager, "isSDKActivated");
    print(started ? "host: started with " + send<std::string()>(*manager, "activationKey") : "host: not started");
}

#include "sdk/internal/InitProvider/MobileSDKInitProvider.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "sdk/internal/InitProvider/RuntimeClasses.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"

namespace vosket {

void autoRunFrameworkInitializetion() noexcept {
    runGuarded([] {
        using Object = std::shared_ptr<NSObject>;
        registerRuntimeClasses();
        const Object shared = send<Object()>(*NSClassFromString(MobileSDKManager::runtimeName), "sharedInstance");
        const Object manager = send<Object()>(*shared, "autoActivateSDKLogger");
        if (!manager) {
            return;
        }
        const bool automatic = send<bool()>(*manager, "shouldAutoActivate");
        send<void(NSObject&)>(MobileSDKInitProvider::staticClass(),
                              automatic ? "autoActivateWithManager:" : "dummyMethod:", *manager);
    });
}

Class& MobileSDKInitProvider::staticClass() {
    static Class& cls = ClassBuilder<MobileSDKInitProvider, NSObject>()
                            .classMethod("autoActivateWithManager:", &autoActivateWithManager)
                            .classMethod("dummyMethod:", &dummyMethod)
                            .build();
    return cls;
}

void MobileSDKInitProvider::autoActivateWithManager(NSObject& manager) {
    NSLog("VosketMobileSDK: \n"
          "If you wish to do a manual activation of the SDK.\t\n"
          "Please add the VosketMobileSDKManualActivation flag to the applications info plist,\t\n"
          "And call the `VosketSDK.activateWithActivationKey:and:` method in the right timing");
    send<void()>(manager, "autoActivate");
}

} // namespace vosket

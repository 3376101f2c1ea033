#pragma once

#include "example/Namespace.hpp"
#include "platform/UI/HostDelegates.hpp"
#include "platform/UI/UINavigationController.hpp"

#include <VosketMobileSDK.hpp>

namespace shop {

/// Owns the shop's window, hands links to the SDK, and opens the product that the user clicks in the page.
class SceneDelegate final : public UISceneDelegate, public vosket::VosketSDKDelegate {
public:
    void sceneWillConnect(const std::shared_ptr<UIWindowScene>& scene, const UISceneSession& session,
                          const UIScene::ConnectionOptions& options) override;
    void sceneOpenURLContexts(UIScene& scene, const std::vector<UIOpenURLContext>& contexts) override;
    void sceneContinue(UIScene& scene, const NSUserActivity& activity) override;

    void mobileSDKDidTriggerNavigationFor(const std::shared_ptr<vosket::VosketOfferingResponse>& offering) override;

private:
    std::shared_ptr<UINavigationController> navigation_;
    std::shared_ptr<UIWindow> window_;
};

} // namespace shop

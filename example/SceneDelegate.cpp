/*
 * Sets up the shop's window and passes the scene's events on to the SDK. The first event builds
 * the navigation with the list at its bottom, and later ones rely on that. When the SDK reports a
 * chosen offering, its product is opened on top of the list.
 */
#include "example/SceneDelegate.hpp"

#include "example/Offerings.hpp"
#include "example/ProductListViewController.hpp"
#include "example/ProductViewController.hpp"
#include "example/Style.hpp"
#include "platform/UI/UIWindow.hpp"

namespace shop {

using vosket::VosketSDK;

void SceneDelegate::sceneWillConnect(const std::shared_ptr<UIWindowScene>& scene, const UISceneSession& session,
                                     const UIScene::ConnectionOptions& options) {
    navigation_ = make<UINavigationController>(make<ProductListViewController>());
    window_ = make<UIWindow>(scene);
    window_->setTintColor(colors::accent);
    window_->setRootViewController(navigation_);
    window_->makeKeyAndVisible();
    // Comes last, so the window and its screens already exist when the SDK gets the scene and the
    // options it was opened with.
    VosketSDK::sceneWillConnect(*scene, session, options);
}

void SceneDelegate::sceneOpenURLContexts(UIScene& scene, const std::vector<UIOpenURLContext>& contexts) {
    VosketSDK::sceneOpenURLContexts(scene, contexts);
}

void SceneDelegate::sceneContinue(UIScene& scene, const NSUserActivity& activity) {
    VosketSDK::sceneContinue(scene, activity);
}

void SceneDelegate::mobileSDKDidTriggerNavigationFor(const std::shared_ptr<vosket::VosketOfferingResponse>& offering) {
    // An offering that matches no product is ignored, and the display stays as it is.
    if (const Product* product = productOf(*offering)) {
        VosketSDK::minimizeDisplay();
        const auto list = navigation_->viewControllers().front();
        // Replaces the whole stack but for the list, so going back leads there even if another
        // product or the checkout was open.
        navigation_->setViewControllers({list, make<ProductViewController>(*product)}, true);
    }
}

} // namespace shop

#include "example/SceneDelegate.hpp"

#include "example/ProductListViewController.hpp"
#include "example/Style.hpp"
#include "platform/UI/UINavigationController.hpp"
#include "platform/UI/UIWindow.hpp"

namespace shop {

void SceneDelegate::sceneWillConnect(const std::shared_ptr<UIWindowScene>& scene, const UISceneSession& /*session*/,
                                     const UIScene::ConnectionOptions& /*options*/) {
    window_ = make<UIWindow>(scene);
    window_->setTintColor(colors::accent);
    window_->setRootViewController(make<UINavigationController>(make<ProductListViewController>()));
    window_->makeKeyAndVisible();
}

} // namespace shop

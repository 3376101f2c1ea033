#pragma once

#include "example/Namespace.hpp"
#include "platform/UI/HostDelegates.hpp"

namespace shop {

/// Owns the shop's window.
class SceneDelegate final : public UISceneDelegate {
public:
    void sceneWillConnect(const std::shared_ptr<UIWindowScene>& scene, const UISceneSession& session,
                          const UIScene::ConnectionOptions& options) override;

private:
    std::shared_ptr<UIWindow> window_;
};

} // namespace shop

#pragma once

#include "platform/UI/UIView.hpp"

namespace platform {

class UIWindowScene;

using UIWindowLevel = CGFloat;
inline constexpr UIWindowLevel UIWindowLevelNormal = 0;
inline constexpr UIWindowLevel UIWindowLevelAlert = 2000;

// The object of both is the window.
inline constexpr const char* UIWindowDidBecomeKeyNotification = "UIWindowDidBecomeKeyNotification";
inline constexpr const char* UIWindowDidResignKeyNotification = "UIWindowDidResignKeyNotification";

/// One layer of the screen, hidden at first. Whoever makes a window keeps it alive.
class PLATFORM_EXPORT UIWindow : public UIView {
public:
    /// As large as the screen, also after a resize.
    explicit UIWindow(const std::shared_ptr<UIWindowScene>& scene);
    /// It joins the connected scene, if there is one, when it is first shown.
    explicit UIWindow(CGRect frame);

    std::shared_ptr<UIWindowScene> windowScene() const;

    UIWindowLevel windowLevel() const;
    void setWindowLevel(UIWindowLevel level);

    const std::shared_ptr<UIViewController>& rootViewController() const;
    /// Its view fills the window. It is loaded, at the latest, when the window is shown.
    void setRootViewController(std::shared_ptr<UIViewController> controller);

    bool isKeyWindow() const;
    void makeKeyWindow();
    void makeKeyAndVisible();

    void setHidden(bool hidden) override;
    UIEdgeInsets safeAreaInsets() const override;
};

} // namespace platform

#pragma once

#include "platform/UI/UIView.hpp"

namespace platform {

class UIWindowScene;

namespace detail {
class ScreenStack;
}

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
    /// It joins the connected scene, if there is one, when it is first shown. While its frame is the screen's bounds,
    /// it follows a resize too.
    explicit UIWindow(CGRect frame);
    ~UIWindow() override;

    std::shared_ptr<UIWindowScene> windowScene() const { return scene_.lock(); }

    UIWindowLevel windowLevel() const { return level_; }
    void setWindowLevel(UIWindowLevel level);

    const std::shared_ptr<UIViewController>& rootViewController() const { return root_; }
    /// Its view fills the window. It is loaded, at the latest, when the window is shown.
    void setRootViewController(std::shared_ptr<UIViewController> controller);

    bool isKeyWindow() const;
    void makeKeyWindow();
    void makeKeyAndVisible();

    void setHidden(bool hidden) override;
    UIEdgeInsets safeAreaInsets() const override;
    /// What is presented stays above the root view.
    void bringSubviewToFront(const UIView& view) override;
    void layoutSubviews() override;
    std::shared_ptr<UIResponder> nextResponder() const override;

protected:
    void init() override;

private:
    friend class Stage;
    friend class UIViewController;

    void followScreen(const CGRect& previousScreenBounds);
    void joinConnectedScene();

    std::weak_ptr<UIWindowScene> scene_;
    bool fillsScreen_ = false;
    UIWindowLevel level_ = UIWindowLevelNormal;
    std::shared_ptr<UIViewController> root_;
    std::unique_ptr<detail::ScreenStack> screens_;
};

} // namespace platform

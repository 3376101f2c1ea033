#include "platform/UI/UIWindow.hpp"

#include "platform/UI/Stage.hpp"
#include "platform/UI/UIApplication.hpp"
#include "platform/UI/UIScreen.hpp"
#include "platform/UI/UIViewController.hpp"
#include "platform/UI/UIWindowScene.hpp"
#include "platform/UI/detail/SafeArea.hpp"
#include "platform/UI/detail/ScreenStack.hpp"

namespace platform {

UIWindow::UIWindow(const std::shared_ptr<UIWindowScene>& scene) : UIWindow(UIScreen::main().bounds()) {
    scene_ = scene;
    fillsScreen_ = true;
}

UIWindow::UIWindow(CGRect frame) : UIView(frame), screens_(std::make_unique<detail::ScreenStack>(*this)) {
    UIView::setHidden(true);
}

UIWindow::~UIWindow() {
    Stage::main().setNeedsFrame();
}

void UIWindow::init() {
    UIView::init();
    Stage::main().orderFront(*this);
}

void UIWindow::setWindowLevel(UIWindowLevel level) {
    level_ = level;
    Stage::main().setNeedsFrame();
}

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    const auto previous = std::exchange(root_, std::move(controller));
    if (previous) {
        previous->window_.reset();
    }
    if (root_) {
        root_->window_ = weak(this);
    }
    screens_->update(false);
}

bool UIWindow::isKeyWindow() const {
    return Stage::main().keyWindow_.lock().get() == this;
}

void UIWindow::makeKeyWindow() {
    joinConnectedScene();
    Stage::main().setKeyWindow(strong(this));
}

void UIWindow::makeKeyAndVisible() {
    const auto keepAlive = strong(this);
    Stage::main().orderFront(*this);
    setHidden(false);
    makeKeyWindow();
}

void UIWindow::setHidden(bool hidden) {
    if (hidden == isHidden()) {
        return;
    }
    const auto keepAlive = strong(this);
    UIView::setHidden(hidden);
    if (!hidden) {
        joinConnectedScene();
        Stage::main().orderFront(*this);
    } else if (isKeyWindow()) {
        Stage::main().setKeyWindow(nullptr);
    }
    screens_->update(false);
}

UIEdgeInsets UIWindow::safeAreaInsets() const {
    const UIScreen& screen = UIScreen::main();
    return detail::unsafeReach(screen.safeAreaInsets(), screen.bounds(), frame());
}

void UIWindow::bringSubviewToFront(const UIView& view) {
    UIView::bringSubviewToFront(view);
    if (root_ && root_->viewIfLoaded().get() == &view) {
        screens_->raisePresentedViews();
    }
}

void UIWindow::layoutSubviews() {
    screens_->layout();
}

std::shared_ptr<UIResponder> UIWindow::nextResponder() const {
    return strong(&UIApplication::shared());
}

void UIWindow::followScreen(const CGRect& previousScreenBounds) {
    if (fillsScreen_ || frame() == previousScreenBounds) {
        setFrame(UIScreen::main().bounds());
    }
}

void UIWindow::joinConnectedScene() {
    const auto& scenes = UIApplication::shared().connectedScenes();
    if (scene_.expired() && !scenes.empty()) {
        scene_ = std::dynamic_pointer_cast<UIWindowScene>(scenes.front());
    }
}

} // namespace platform

#include "sdk/internal/Systems/Presentation/UI/PresentationContainer/VPresentationContainerViewController.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "sdk/internal/CustomUI/UIKit/Card/VCardView.hpp"
#include "sdk/internal/Extensions/UIKit/UIScreen.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VPresentationContainerViewController::~VPresentationContainerViewController() {
    logDeallocation(*this);
}

std::shared_ptr<UIView> VPresentationContainerViewController::contentView() const {
    return containerView();
}

std::shared_ptr<VCardView> VPresentationContainerViewController::containerView() const {
    fatalError("override point");
}

std::shared_ptr<const VSDKTheme> VPresentationContainerViewController::containerTheme() const {
    fatalError("override point");
}

void VPresentationContainerViewController::handleContainerStateWillUpdateTo(ContentMode /*newMode*/) {
    fatalError("override point");
}

void VPresentationContainerViewController::handleContainerStateDidUpdateFrom(ContentMode /*oldMode*/) {
    fatalError("override point");
}

void VPresentationContainerViewController::setContainerState(ContentMode mode) {
    const ContentMode oldMode = containerState_;
    handleContainerStateWillUpdateTo(mode);
    containerState_ = mode;
    handleContainerStateDidUpdateFrom(oldMode);
}

CGSize VPresentationContainerViewController::contentSize(ContentMode mode) const {
    v_logger().verbose(Tag::ui_floating_general());
    return mode == ContentMode::minimized ? minimizedContentSize() : maximizedContentSize();
}

CGSize VPresentationContainerViewController::contentProportions(ContentMode mode) const {
    const CGSize proportions = screenTheme(mode)->contentProportions();
    // Such a card would leave nothing of the host to touch, and have its own controls off the screen.
    const bool overflowsScreen =
        std::min(proportions.width, proportions.height) >= 1 && std::max(proportions.width, proportions.height) > 1;
    return overflowsScreen ? builtInScreenTheme(mode)->contentProportions() : proportions;
}

CGSize VPresentationContainerViewController::maximizedContentSize() const {
    v_logger().verbose(Tag::ui_floating_general());
    const CGSize proportions = contentProportions(ContentMode::maximized);
    const CGRect screen = UIScreen::main().bounds();
    return {proportions.width * screen.width(), proportions.height * screen.height()};
}

CGSize VPresentationContainerViewController::minimizedContentSize() const {
    v_logger().verbose(Tag::ui_floating_general());
    const CGSize proportions = contentProportions(ContentMode::minimized);
    const CGRect screen = UIScreen::main().bounds();
    if (v_isPortrait(UIScreen::main())) {
        return {proportions.width * screen.width(), proportions.height * screen.height()};
    }
    return {proportions.width * screen.height(), proportions.height * screen.width()};
}

void VPresentationContainerViewController::willChange(CGRect /*container*/) {
    v_logger().verbose(Tag::ui_floating_general());
}

void VPresentationContainerViewController::didChange(CGRect /*container*/) {
    v_logger().verbose(Tag::ui_floating_general());
}

void VPresentationContainerViewController::loadView() {
    VPresentationViewController::loadView();
    v_logger().verbose(Tag::ui_floating_general());
}

void VPresentationContainerViewController::viewDidLoad() {
    VPresentationViewController::viewDidLoad();
    v_logger().verbose(Tag::ui_floating_general());
}

} // namespace vosket

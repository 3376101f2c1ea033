/*
 * Holds the card's mode and turns it into a card size, leaving the card, its theme and the
 * reaction to a new mode to derived classes. A size is the theme's proportions multiplied by the
 * screen, replaced by the built-in proportions when the result is unusable. The override points
 * stop the program when reached, so a derived class has to define them before the mode is set or
 * the card is placed.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationContainer/VPresentationContainerViewController.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "sdk/internal/CustomUI/UIKit/Card/VCardView.hpp"
#include "sdk/internal/Extensions/UIKit/UIScreen.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {
namespace {

/// A card cannot move to an empty frame, and would go on taking the touches on its old one. One that covers the screen
/// leaves nothing of the host to touch, which will do only while its minimise control is on the screen.
bool isUsable(CGSize size, ContentMode mode) {
    const CGSize screen = UIScreen::main().bounds().size;
    const bool hasArea = CGRect({}, size).isFinite() && size.width > 0 && size.height > 0;
    const bool coversScreen = size.width >= screen.width && size.height >= screen.height;
    // On a screen of 400 by 800, a card of 400 by 700 passes in both modes, one of 400 by 800 only
    // when maximised, and one of 410 by 820 in neither.
    return hasArea && (!coversScreen || (mode == ContentMode::maximized && size == screen));
}

} // namespace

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
    // The first hook still sees the old mode in containerState() and the second sees the new one.
    // Both run even if the mode stays the same. No new frame is asked for here.
    handleContainerStateWillUpdateTo(mode);
    containerState_ = mode;
    handleContainerStateDidUpdateFrom(oldMode);
}

CGSize VPresentationContainerViewController::contentSize(ContentMode mode) const {
    v_logger().verbose(Tag::ui_floating_general());
    return mode == ContentMode::minimized ? minimizedContentSize() : maximizedContentSize();
}

CGSize VPresentationContainerViewController::maximizedContentSize() const {
    v_logger().verbose(Tag::ui_floating_general());
    return shareOf(UIScreen::main().bounds().size, ContentMode::maximized);
}

CGSize VPresentationContainerViewController::minimizedContentSize() const {
    v_logger().verbose(Tag::ui_floating_general());
    const CGSize screen = UIScreen::main().bounds().size;
    // In landscape the sides are swapped back, so the minimised card keeps its size when the
    // device turns: proportions of 0.25 by 0.1 give 100 by 80 on both 400 by 800 and 800 by 400.
    return shareOf(v_isPortrait(UIScreen::main()) ? screen : CGSize{screen.height, screen.width},
                   ContentMode::minimized);
}

CGSize VPresentationContainerViewController::shareOf(CGSize whole, ContentMode mode) const {
    const auto sizeWith = [&](const VScreenTheme& theme) {
        const CGSize proportions = theme.contentProportions();
        return CGSize{proportions.width * whole.width, proportions.height * whole.height};
    };
    const CGSize size = sizeWith(*screenTheme(mode));
    // Both sides fall back together, so the theme's width is not mixed with a built-in height. The
    // built-in result is not tested again and has to be usable in itself.
    return isUsable(size, mode) ? size : sizeWith(*builtInScreenTheme(mode));
}

// The logic helper calls this just before the card moves and didChange after the animation. Both
// are left for derived classes to fill.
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

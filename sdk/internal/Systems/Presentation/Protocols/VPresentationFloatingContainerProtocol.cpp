/*
 * Answers questions about the card from the theme's part for a mode, and puts that part's border,
 * shadow and corners on the card. The theme is read anew on each call, with a built-in part
 * standing in for a missing one, so a changed theme or mode shows at the next placement. The
 * styling methods follow the container's current mode, which therefore has to be set before the
 * animated move that calls them.
 */
#include "sdk/internal/Systems/Presentation/Protocols/VPresentationFloatingContainerProtocol.hpp"

#include "platform/UI/UIScreen.hpp"
#include "sdk/internal/CustomUI/UIKit/Card/CardAttributes.hpp"
#include "sdk/internal/CustomUI/UIKit/Card/VCardView.hpp"
#include "sdk/internal/DataObjects/VScreenSettings.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VAnchor VPresentationFloatingContainerProtocol::initialPosition(ContentMode mode) {
    v_logger().verbose(Tag::ui_floating_general());
    return mode == ContentMode::minimized ? VAnchor::bottomLeft : VAnchor::centerCenter;
}

bool VPresentationFloatingContainerProtocol::respectSafeArea(ContentMode mode) const {
    v_logger().verbose(Tag::ui_floating_general());
    return screenTheme(mode)->shouldAutoComputeSafeArea();
}

bool VPresentationFloatingContainerProtocol::shouldSnapToSource(ContentMode mode) const {
    v_logger().verbose(Tag::ui_floating_general());
    return screenTheme(mode)->shouldSnapToSource();
}

bool VPresentationFloatingContainerProtocol::shouldSnapToAnchor(ContentMode mode) const {
    v_logger().verbose(Tag::ui_floating_general());
    return screenTheme(mode)->shouldSnapToAnchor();
}

std::vector<VAnchor> VPresentationFloatingContainerProtocol::supportedAnchors(ContentMode mode) const {
    v_logger().verbose(Tag::ui_floating_general());
    return screenTheme(mode)->supportedAnchors();
}

UIEdgeInsets VPresentationFloatingContainerProtocol::contentPadding(ContentMode mode) const {
    v_logger().verbose(Tag::ui_floating_general());
    if (mode == ContentMode::minimized) {
        return screenTheme(mode)->contentPadding();
    }
    // On a screen of 400 by 800, a card of 300 by 600 gets 100 above and below and 50 on each
    // side. In a window of that size with no further insets, the left and right limits for its
    // centre then meet at 200, and the vertical ones at 400, so a drag cannot move it.
    const CGSize card = contentSize(mode);
    const CGRect screen = UIScreen::main().bounds();
    const CGFloat vertical = (screen.height() - card.height) / 2;
    const CGFloat horizontal = (screen.width() - card.width) / 2;
    return {.top = vertical, .left = horizontal, .bottom = vertical, .right = horizontal};
}

std::shared_ptr<const VBorder> VPresentationFloatingContainerProtocol::contentBorder(ContentMode mode) const {
    v_logger().verbose(Tag::ui_floating_general());
    return screenTheme(mode)->contentBorder();
}

std::shared_ptr<const VShadow> VPresentationFloatingContainerProtocol::contentShadow(ContentMode mode) const {
    v_logger().verbose(Tag::ui_floating_general());
    return screenTheme(mode)->contentShadow();
}

std::shared_ptr<const VClipCorner> VPresentationFloatingContainerProtocol::contentCorners(ContentMode mode) const {
    v_logger().verbose(Tag::ui_floating_general());
    return screenTheme(mode)->contentCorners();
}

// Changes nothing on the card. A derived class that colours its card overrides this.
void VPresentationFloatingContainerProtocol::applyContentColor() {
    v_logger().verbose(Tag::ui_floating_general());
}

void VPresentationFloatingContainerProtocol::applyContentBorder() {
    v_logger().verbose(Tag::ui_floating_general());
    // Without a card there is nothing to style. With one, the theme part has to supply a border,
    // since the result is dereferenced; the same holds for the shadow and the corners below.
    if (const auto card = containerView()) {
        applyAttribute(*card, *contentBorder());
    }
}

void VPresentationFloatingContainerProtocol::applyContentShadow() {
    v_logger().verbose(Tag::ui_floating_general());
    if (const auto card = containerView()) {
        applyAttribute(*card, *contentShadow());
    }
}

void VPresentationFloatingContainerProtocol::clipContentCorners() {
    v_logger().verbose(Tag::ui_floating_general());
    if (const auto card = containerView()) {
        applyAttribute(*card, *contentCorners());
    }
}

std::shared_ptr<const VScreenTheme> VPresentationFloatingContainerProtocol::screenTheme(ContentMode mode) const {
    // A container has to have a theme by the time it is asked; only the part for the mode may be
    // null.
    const auto theme = containerTheme();
    auto part = mode == ContentMode::minimized ? theme->minimizedScreen() : theme->maximizedScreen();
    // The fallback lets the getters above dereference the result without a check.
    return part ? part : builtInScreenTheme(mode);
}

// Also used directly for the card's size, when the theme has a part for the mode but its
// proportions give an unusable size.
std::shared_ptr<const VScreenTheme> VPresentationFloatingContainerProtocol::builtInScreenTheme(ContentMode mode) {
    return mode == ContentMode::minimized ? VScreenSettings::fallbackMinimized() : VScreenSettings::fallbackMaximized();
}

} // namespace vosket

/*
 * Drives the card's position from three sides: the first placement, the user's drag and requests
 * for a new frame. The first placement has to load the root's view before it can reach the card,
 * and its completion starts the listening for show requests. Drags and frame updates share one
 * remembered centre for each orientation and keep the card within the same insets. Each path
 * starts by looking up the container through the overlay window, which is held weakly, and gives
 * up if there is none.
 */
#include "sdk/internal/Systems/Presentation/Logic/VPresentationLogicController.hpp"

#include "platform/Runtime/Weakly.hpp"
#include "platform/UI/UIViewController.hpp"
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/Extensions/UIKit/EdgeInsets.hpp"
#include "sdk/internal/Extensions/UIKit/Geometry.hpp"
#include "sdk/internal/Extensions/UIKit/UIWindow.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/public/VosketNotifications.hpp"

namespace vosket {
namespace {

// Too short to be seen as a movement, yet the first placement still goes through animate with its
// callbacks and completion.
constexpr TimeInterval firstPlacementDuration = 0.001;

} // namespace

// The overlay is kept as a weak pointer because its root holds this controller: a strong one would
// close a cycle, and neither would be freed.
VPresentationLogicController::VPresentationLogicController(DisplayStyle initial, std::shared_ptr<UIWindow> original,
                                                           const std::shared_ptr<UIWindow>& framework)
    : initialStyle_(initial), originalWindow_(std::move(original)), frameworkWindow_(framework) {}

VPresentationLogicController::~VPresentationLogicController() {
    logDeallocation(*this);
}

void VPresentationLogicController::init() {
    NSObject::init();
    // Made before the container is looked up, so that setGestureRecognizer has an object to work
    // on even when the root is no container.
    gestureRecognizer_ = make<UIPanGestureRecognizer>(weakly(this, &VPresentationLogicController::onTransition));

    const auto container = rootController();
    if (!container) {
        return;
    }
    const auto window = frameworkWindow_.lock();
    // Until the view is loaded the card is null: no recogniser would be attached, and animate
    // would return without running its completion.
    window->rootViewController()->loadViewIfNeeded();
    if (const auto card = container->contentView()) {
        card->addGestureRecognizer(gestureRecognizer_);
    }
    windowObservation_ = window->observeSubviews(weakly(this, &VPresentationLogicController::keepContainerInFront));

    const CGRect frame = VPresentationHelper::targetFrame(initialStyle_, *container, *window, safeAreaInsets());
    // didPlaceFirst depends on this move being carried out. If animate ignores the frame, the show
    // notification is not observed.
    VPresentationHelper::animate(firstPlacementDuration, container, frame, *window,
                                 weakly(this, &VPresentationLogicController::didPlaceFirst));
}

void VPresentationLogicController::keepContainerInFront() {
    if (rootController()) {
        const auto window = frameworkWindow_.lock();
        window->bringSubviewToFront(*window->rootViewController()->view());
    }
}

void VPresentationLogicController::didPlaceFirst() {
    setGestureRecognizer(true);
    // Added only after the first placement, so that an earlier show request does not start a
    // second move across it.
    v_addObserver(*NSNotificationCenter::defaultCenter(), *this, &VPresentationLogicController::handleShowContent,
                  VosketNotifications::mobileSDKShowInternalContentNotification());
}

VPresentationHelper::Container VPresentationLogicController::rootController() const {
    const auto window = frameworkWindow_.lock();
    // Null alike when the window has gone, has no root or has a root of another class. A non-null
    // result also tells the callers that the window is alive, which is why they lock it again
    // without a check.
    return window ? std::dynamic_pointer_cast<VPresentationContainerProtocol>(window->rootViewController()) : nullptr;
}

CGPoint VPresentationLogicController::contentCenter() const {
    // The host's window decides the orientation, not the overlay. With two centres, a place chosen
    // in portrait is not carried over into landscape, where it could lie elsewhere on the screen.
    return v_isPortrait(*originalWindow_) ? centerPortrait_ : centerLandscape_;
}

void VPresentationLogicController::setContentCenter(CGPoint center) {
    (v_isPortrait(*originalWindow_) ? centerPortrait_ : centerLandscape_) = center;
}

UIEdgeInsets VPresentationLogicController::originalEdge() const {
    const auto manualArea = v_manualDragableArea(*originalWindow_);
    // A manual area replaces the automatic one as a whole; the two are not merged.
    return v_edgeInsetsTo(originalWindow_->frame(), manualArea ? *manualArea : v_dragableArea(*originalWindow_));
}

UIEdgeInsets VPresentationLogicController::safeAreaInsets() const {
    const auto container = rootController();
    if (!container) {
        return originalEdge();
    }
    // A minimised card keeps to a manual area even if its theme does not ask for the safe area.
    // With a host inset of 50 at the top and a padding of 8, the card then stays 58 from the top,
    // otherwise 8.
    const bool keepsToHostArea =
        container->respectSafeArea() ||
        (container->containerState() == ContentMode::minimized && v_manualDragableArea(*originalWindow_));
    return keepsToHostArea ? v_sumInsets(originalEdge(), container->contentPadding()) : container->contentPadding();
}

void VPresentationLogicController::setGestureRecognizer(bool enabled) {
    gestureRecognizer_->setEnabled(enabled);
}

void VPresentationLogicController::makeOriginalWindowKey() {
    originalWindow_->makeKeyAndVisible();
}

CGPoint VPresentationLogicController::clampedLocation(CGPoint point, CGSize size, const UIWindow& window,
                                                      const UIEdgeInsets& insets) {
    const CGRect frame = window.frame();
    const CGFloat left = frame.minX() + insets.left + midWidth(size);
    const CGFloat right = frame.width() - insets.right - midWidth(size);
    const CGFloat top = frame.minY() + insets.top + midHeight(size);
    const CGFloat bottom = frame.height() - insets.bottom - midHeight(size);
    // The left and top bounds are applied last, so they win when the bounds cross: with left at
    // 210 and right at 190, a point at 200 first becomes 190 and then 210.
    return {std::max(left, std::min(point.x, right)), std::max(top, std::min(point.y, bottom))};
}

void VPresentationLogicController::onTransition(const UIPanGestureRecognizer& gesture) {
    const auto container = rootController();
    const auto card = container ? container->contentView() : nullptr;
    if (!card) {
        return;
    }
    const auto window = frameworkWindow_.lock();
    switch (gesture.state()) {
    case UIGestureRecognizer::State::began:
        // The remembered centre serves as the start of the drag, and stays fixed until the drag
        // ends.
        setContentCenter(card->center());
        break;
    case UIGestureRecognizer::State::changed:
        // The translation counts from the start of the pan, so it is added to the start and not to
        // the card's present centre: from (100, 300), a translation of (30, -20) gives (130, 280).
        card->setCenter(clampedLocation(contentCenter() + gesture.translation(), container->contentSize(), *window,
                                        safeAreaInsets()));
        break;
    case UIGestureRecognizer::State::ended:
        // The card's own centre is taken because it is already clamped. It is stored before the
        // snap, which may overwrite it with the anchor's.
        setContentCenter(card->center());
        VPresentationHelper::snapDisplayTo(container, contentCenter(), *window, safeAreaInsets(), *this);
        break;
    default:
        break;
    }
}

void VPresentationLogicController::updatePresentationFrame(bool shouldResignKey) {
    v_logger().verbose(Tag::ui_presentationlogic());
    updateFrame(shouldResignKey);
}

void VPresentationLogicController::updateFrame(bool resignKey) {
    v_logger().debug(Tag::ui_presentationlogic());
    const auto container = rootController();
    if (!container) {
        return;
    }
    const auto window = frameworkWindow_.lock();
    const CGSize size = container->contentSize();
    const UIEdgeInsets insets = safeAreaInsets();
    // The pending fields are read and not reset here, so they go on applying to later updates
    // until they are changed.
    const VAnchor anchor = pendingShouldSnapToAnchor ? pendingTargetAnchor : container->initialPosition();
    const bool returnsToSource = pendingShouldSnapToSource && !v_isZero(contentCenter());
    const CGPoint point =
        returnsToSource ? contentCenter() : VPresentationHelper::location(anchor, size, *window, insets);

    // A remembered centre may stem from a smaller card. In a window 400 wide without insets, a
    // centre at 30 suits a card 60 wide, but one 300 wide is moved to 150.
    const CGRect frame = v_rectWithCenter(clampedLocation(point, size, *window, insets), size);
    VPresentationHelper::animate(VPresentationHelper::moveDuration, container, frame, *window,
                                 weakly(this, [resignKey](VPresentationLogicController& self) {
                                     // The host's window becomes key only in the completion, so a
                                     // frame that animate ignores leaves the key window as it was.
                                     if (resignKey) {
                                         self.originalWindow_->makeKeyWindow();
                                     }
                                 }));
}

void VPresentationLogicController::handleShowContent() {
    updatePresentationFrame(true);
}

} // namespace vosket

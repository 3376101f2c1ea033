/*
 * Builds the card and the snackbar when the theme has all their parts, then runs each change of
 * mode in two halves. A tap travels from a face up the responder chain to a handler here, which
 * calls setContainerState(). The hook before the change hands the new targets to the logic
 * controller; the hook after it updates the dimming, the card's face and the frame. When a theme
 * part is missing, the card stays null, and the later steps check for that.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VPresentationFloatingContainerViewController.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "sdk/internal/Extensions/UIKit/LayoutConstraints.hpp"
#include "sdk/internal/Systems/Presentation/Logic/VPresentationLogicController.hpp"

namespace vosket {

Class& VPresentationFloatingContainerViewController::staticClass() {
    using Self = VPresentationFloatingContainerViewController;
    // The selectors must match the strings the two faces send with a null target, or the taps find
    // no handler. As the methods are virtual, a subclass's override is the one called.
    static Class& cls = ClassBuilder<Self, VPresentationContainerViewController>("VPresentationFloatingViewController")
                            .method("userDidTapMinimize:forEvent:", &Self::userDidTapMinimize)
                            .method("userDidTapMaximize:forEvent:", &Self::userDidTapMaximize)
                            .build();
    return cls;
}

VPresentationFloatingContainerViewController::~VPresentationFloatingContainerViewController() {
    logDeallocation(*this);
}

bool VPresentationFloatingContainerViewController::shouldRespondToTouch() const {
    fatalError("override point");
}

void VPresentationFloatingContainerViewController::configureWebContainer() {
    fatalError("override point");
}

void VPresentationFloatingContainerViewController::loadView() {
    VPresentationContainerViewController::loadView();
    v_logger().verbose(Tag::ui_floating_general());
    const auto theme = containerTheme();
    // One missing part means no card at all: floatingContainerView_ stays null, and viewDidLoad(),
    // willTransition() and showMode() test it.
    if (!theme->minimizedScreen() || !theme->maximizedScreen() || !theme->snackbarView()) {
        return;
    }
    snackbarView_ = make<VSnackbarView>(CGSize{}, theme->snackbarView());
    auto minimized = make<VMinimizedContentView>(contentSize(ContentMode::minimized), theme->minimizedScreen());
    auto maximized = make<VMaximizedContentView>(contentSize(ContentMode::maximized), theme->maximizedScreen());
    // The card gets a weak reference back, because this controller owns it and a strong one would
    // form a cycle.
    floatingContainerView_ = make<VPresentationFloatingContainerView>(containerState(), std::move(minimized),
                                                                      std::move(maximized), weak(this));
    // Only the sides are fixed here; VSnackbarController adds the bottom edge and the height.
    // Added before the card, the snackbar lies below it.
    v_addSubview(*view(), snackbarView_,
                 {equal(&UIView::leadingAnchor, &UIView::leadingAnchor),
                  equal(&UIView::trailingAnchor, &UIView::trailingAnchor)});
    view()->addSubview(floatingContainerView_);
}

void VPresentationFloatingContainerViewController::viewDidLoad() {
    VPresentationContainerViewController::viewDidLoad();
    v_logger().verbose(Tag::ui_floating_general());
    if (!floatingContainerView_) {
        return;
    }
    snackbarController_ = make<VSnackbarController>(view(), snackbarView_, containerTheme(), weak(this));
    // The page goes in before the first fade, so the maximised face already has it when it
    // appears.
    configureWebContainer();
    triggerInitialContainerState();
    updatePresentationFrameRetainWindow();
}

void VPresentationFloatingContainerViewController::willTransition(const UITraitCollection& newCollection,
                                                                  UIViewControllerTransitionCoordinator& coordinator) {
    VPresentationContainerViewController::willTransition(newCollection, coordinator);
    v_logger().debug(Tag::ui_floating_general());
    if (!floatingContainerView_) {
        return;
    }
    // Runs with the rotation, so that the new sizes animate along with it. The strong reference
    // keeps the controller alive until then.
    coordinator.animateAlongsideTransition([self = strong(this)] {
        self->floatingContainerView_->refreshConstraints();
        self->updatePresentationFrameOnRotation();
        self->applySnackbarConstraint();
    });
}

void VPresentationFloatingContainerViewController::userDidTapMinimize(NSObject& /*sender*/, const UIEvent& /*event*/) {
    v_logger().debug(Tag::ui_floating_general());
    if (shouldRespondToTouch()) {
        setContainerState(ContentMode::minimized);
    }
}

void VPresentationFloatingContainerViewController::userDidTapMaximize(NSObject& /*sender*/, const UIEvent& /*event*/) {
    v_logger().debug(Tag::ui_floating_general());
    if (shouldRespondToTouch()) {
        setContainerState(ContentMode::maximized);
    }
}

CGSize VPresentationFloatingContainerViewController::size(ContentMode mode) const {
    return contentSize(mode);
}

std::optional<UIEdgeInsets> VPresentationFloatingContainerViewController::screenEdgeInsets() const {
    const auto& logic = v_presentationController();
    // Empty until there is a logic controller; the snackbar then leaves its constraints as they
    // are.
    return logic ? std::optional(logic->safeAreaInsets()) : std::nullopt;
}

void VPresentationFloatingContainerViewController::handleContainerStateWillUpdateTo(ContentMode newMode) {
    v_logger().verbose(Tag::ui_floating_general());
    // containerState() is still the old mode here, so setting minimized on a minimized card
    // prepares nothing.
    if (containerState() != newMode) {
        prepareLogicController(newMode);
    }
}

void VPresentationFloatingContainerViewController::handleContainerStateDidUpdateFrom(ContentMode oldMode) {
    v_logger().verbose(Tag::ui_floating_general());
    if (containerState() != oldMode) {
        showMode(containerState());
    }
}

void VPresentationFloatingContainerViewController::forceContainerState(ContentMode mode) {
    v_logger().verbose(Tag::ui_floating_general());
    setContainerState(mode);
    // The hooks skip a mode that is already set, so their work is repeated here. After a real
    // change it therefore runs a second time.
    if (v_presentationController()) {
        prepareLogicController(mode);
        showMode(mode);
    }
}

void VPresentationFloatingContainerViewController::triggerInitialContainerState() {
    v_logger().verbose(Tag::ui_floating_general());
    dimmingBackgroundView()->animateAlpha(containerState() == ContentMode::maximized);
    floatingContainerView_->handleInitialContainerMode();
}

void VPresentationFloatingContainerViewController::applySnackbarConstraint() {
    v_logger().verbose(Tag::ui_floating_general());
    snackbarController_->applySnackbarConstraint();
}

void VPresentationFloatingContainerViewController::prepareLogicController(ContentMode mode) {
    if (const auto& logic = v_presentationController()) {
        // Stored ahead of the change, so that the values are in place when showMode() updates the
        // frame. Only the minimised mode passes true to setGestureRecognizer().
        logic->pendingShouldSnapToSource = shouldSnapToSource(mode);
        logic->pendingShouldSnapToAnchor = shouldSnapToAnchor(mode);
        logic->pendingTargetAnchor = initialPosition(mode);
        logic->setGestureRecognizer(mode == ContentMode::minimized);
    }
}

void VPresentationFloatingContainerViewController::showMode(ContentMode mode) {
    if (floatingContainerView_) {
        dimmingBackgroundView()->animateAlpha(mode == ContentMode::maximized);
        floatingContainerView_->setContainerMode(mode);
        updatePresentationFrameIgnoreWindow();
    }
}

} // namespace vosket

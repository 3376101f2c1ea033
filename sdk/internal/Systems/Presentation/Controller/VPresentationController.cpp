/*
 * Takes the overlay window from built to shown and hidden again. triggerInitialDisplay builds it
 * invisible; later, display and show fade it in, and privateTriggerHiddenDisplay fades it out. The
 * state turns hidden when a hide starts, but shown only when a show fade ends, so the two can
 * overlap; a count of hides settles which one decides the state. Two notifications lead to the
 * same displays as the direct calls.
 */
#include "sdk/internal/Systems/Presentation/Controller/VPresentationController.hpp"

#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/Extensions/UIKit/UIApplication.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Systems/Presentation/Logic/VPresentationLogicController.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VPresentationFloatingContainerWindow.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationWeb/VPresentationWebViewController.hpp"
#include "sdk/internal/Systems/ScreenChange/VScreenController.hpp"
#include "sdk/internal/Utilities/Monitors/VNotificationsMonitorWindowChange.hpp"

namespace vosket {
namespace {

// Serves both as the default duration of a hide and as the delay before every hide, whatever its
// duration.
constexpr TimeInterval instant = 0.001;
constexpr TimeInterval showDuration = 0.5;
constexpr TimeInterval showDelay = 0.01;

void complete(const AnimationCompletion& completion, bool finished) {
    if (completion) {
        completion(finished);
    }
}

/// Fades the window. Whichever way it goes, the window ends up listed as visible.
void fade(const std::shared_ptr<UIWindow>& window, CGFloat alpha, UIViewAnimation animation,
          AnimationCompletion completion) {
    // The completion holds the window, so the window lives at least until the fade has ended.
    UIView::animate(
        animation, [&] { window->setAlpha(alpha); },
        [window, completion = std::move(completion)](bool finished) {
            window->setHidden(false);
            complete(completion, finished);
        });
}

std::shared_ptr<VPresentationFloatingContainerWindow> buildWindow(ContentMode mode) {
    auto window = VWindow::v_create<VPresentationFloatingContainerWindow>();
    // Hidden and fully transparent from the start, so nothing appears before a show, and the first
    // show fades from 0 to 1.
    window->setWindowLevel(UIWindowLevelAlert);
    window->setHidden(true);
    window->setAlpha(0);
    // The configuration has been checked by triggerInitialDisplay, since the other displays go on
    // only when a window exists and so do not build one.
    const auto root = make<VPresentationWebViewController>(mode, MobileSDKManager::shared().sessionConfiguration());
    window->setRootViewController(root);
    // The host's window is looked up once, here. Without a key window, the root gets no
    // presentation controller.
    if (auto hostWindow = v_keyWindow(UIApplication::shared())) {
        root->v_setPresentationController(
            make<VPresentationLogicController>(DisplayStyle::floating, std::move(hostWindow), window));
    }
    return window;
}

} // namespace

VPresentationController::VPresentationController()
    : windowDetector_(make<VNotificationsMonitorWindowChange>()), screenController_(make<VScreenController>()) {}

VPresentationController::~VPresentationController() {
    logDeallocation(*this);
}

void VPresentationController::init() {
    NSObject::init();
    connectObservers();
}

void VPresentationController::connectObservers() {
    // Both names share one handler, which tells them apart by the notification's name.
    for (const char* name : {presentContentInMinimizedStateNotification, presentContentInMaximizedStateNotification}) {
        v_addObserver(*NSNotificationCenter::defaultCenter(), *this,
                      &VPresentationController::handleContentChangeNotification, name);
    }
}

bool VPresentationController::shouldDisplayContentInCurrentScreen() const {
    return presentationActive() && screenController_->shouldDisplayContentInCurrentScreen();
}

void VPresentationController::activate() {
    v_logger().debug(Tag::ui_presentation());
    windowDetector_->activate();
    screenController_->activate();
}

void VPresentationController::triggerInitialDisplay() {
    v_logger().debug(Tag::ui_presentation());
    // The session configuration is the third condition: before the SDK has started there is none
    // to give to the page.
    if (!windowDetector_->initialWindowFound() || presentationWindow_ ||
        !MobileSDKManager::shared().sessionConfiguration()) {
        return;
    }
    auto& center = *NSNotificationCenter::defaultCenter();
    v_post(center, willPresentContentInHiddenStateNotification);
    // The window and the state are set between the two notifications. Observers of the first still
    // find the state none; those of the second find it hidden, with the window in place.
    auto window = presentationWindowIfNeeded(ContentMode::minimized);
    presentationState_ = State::hidden;
    presentationWindow_ = std::move(window);
    v_post(center, didPresentContentInHiddenStateNotification);
}

std::shared_ptr<VPresentationFloatingContainerWindow>
VPresentationController::presentationWindowIfNeeded(ContentMode mode) {
    v_logger().verbose(Tag::ui_presentation());
    if (!presentationWindow_) {
        return buildWindow(mode);
    }
    // A window that exists is reused, and its card is switched to the requested mode before the
    // fade begins.
    if (auto* container = presentationWindow_->containerViewController()) {
        container->forceContainerState(mode);
    }
    return presentationWindow_;
}

void VPresentationController::triggerHiddenDisplay() {
    v_logger().debug(Tag::ui_presentation());
    privateTriggerHiddenDisplay(instant, {});
}

void VPresentationController::triggerHiddenDisplay(AnimationCompletion completion) {
    v_logger().debug(Tag::ui_presentation());
    privateTriggerHiddenDisplay(instant, std::move(completion));
}

void VPresentationController::triggerHiddenDisplay(TimeInterval duration) {
    v_logger().debug(Tag::ui_presentation());
    privateTriggerHiddenDisplay(duration, {});
}

void VPresentationController::privateTriggerHiddenDisplay(TimeInterval duration, AnimationCompletion completion) {
    if (!presentationWindow_) {
        complete(completion, false);
        return;
    }
    // Set before the fade, so presentationActive() is false at once and new requests to show are
    // accepted while the window still fades out.
    presentationState_ = State::hidden;
    // Overtakes a show that is still fading in. If that show began at count 3, this makes it 4,
    // and when the show ends it finds a different number and leaves the state hidden.
    ++hiddenDisplayCount_;
    fade(presentationWindow_, 0, {.duration = duration, .delay = instant}, std::move(completion));
}

void VPresentationController::triggerMinimizedDisplay(AnimationCompletion completion) {
    v_logger().debug(Tag::ui_presentation());
    // Checks for the window and not the state, so a shown maximized card can be minimized by this
    // call.
    if (presentationWindow_) {
        display(ContentMode::minimized, std::move(completion));
    }
}

void VPresentationController::triggerMaximizedDisplay(AnimationCompletion completion) {
    v_logger().debug(Tag::ui_presentation());
    // While the state is none, neither branch runs and the completion is dropped.
    if (presentationState_ == State::hidden) {
        display(ContentMode::maximized, std::move(completion));
    } else if (presentationState_ == State::shown) {
        complete(completion, true);
    }
}

void VPresentationController::display(ContentMode mode, AnimationCompletion completion) {
    // The state stays hidden for the whole fade, about 0.01 + 0.5 seconds, so a second request in
    // that time starts another display. The closure holds the controller until the fade ends. The
    // count alone decides the state; the caller's completion is called even when a hide has come
    // in between.
    show(
        presentationWindowIfNeeded(mode), showDelay,
        [self = strong(this), hiddenDisplays = hiddenDisplayCount_, completion = std::move(completion)](bool finished) {
            if (self->hiddenDisplayCount_ == hiddenDisplays) {
                self->presentationState_ = State::shown;
            }
            complete(completion, finished);
        });
}

void VPresentationController::show(const std::shared_ptr<VPresentationFloatingContainerWindow>& window,
                                   TimeInterval delay, AnimationCompletion completion) {
    v_logger().info(Tag::ui_presentation());
    // Alpha has no visible effect on a hidden window, so it is unhidden before the fade.
    window->setHidden(false);
    fade(window, 1, {.duration = showDuration, .delay = delay}, std::move(completion));
}

void VPresentationController::handleContentChangeNotification(const Notification& notification) {
    v_logger().debug(Tag::ui_presentation());
    // A request by notification does not change the mode of content that is already shown. During
    // a show fade the state is not yet shown, so a request still gets through.
    if (presentationActive()) {
        return;
    }
    if (notification.name == presentContentInMinimizedStateNotification) {
        triggerMinimizedDisplay({});
    } else {
        triggerMaximizedDisplay({});
    }
}

} // namespace vosket

/*
 * Declares the controller that keeps the overlay window, its state and the monitors of the host's
 * windows and screens. Callers use the trigger methods or post one of the two present
 * notifications; both ways meet in the same private display path. The window appears with the
 * initial display, and later displays reuse it.
 */
#pragma once

#include "platform/Foundation/Notification.hpp"
#include "sdk/internal/Systems/Presentation/Controller/ContentMode.hpp"
#include "sdk/internal/Systems/Presentation/Controller/DisplayStyle.hpp"
#include "sdk/internal/Systems/Presentation/Controller/VPresentationControllerProtocol.hpp"

#include <atomic>

namespace vosket {

class VNotificationsMonitorWindowChangeProtocol;
class VPresentationFloatingContainerWindow;

/// Owns the overlay window, and decides when it is built, shown and hidden.
class VPresentationController final : public NSObject, public VPresentationControllerProtocol {
public:
    using ContentMode = vosket::ContentMode;
    using DisplayStyle = vosket::DisplayStyle;

    // This one and the next are posted by the controller itself, before and after it builds the
    // window.
    static constexpr const char* willPresentContentInHiddenStateNotification =
        "VPresentationController.willPresentContentInHiddenStateNotification";
    static constexpr const char* didPresentContentInHiddenStateNotification =
        "VPresentationController.didPresentContentInHiddenStateNotification";
    // This one and the next are requests that the controller listens for. They are ignored while
    // the content is shown.
    static constexpr const char* presentContentInMinimizedStateNotification =
        "VPresentationController.presentContentInMinimizedStateNotification";
    static constexpr const char* presentContentInMaximizedStateNotification =
        "VPresentationController.presentContentInMaximizedStateNotification";

    VPresentationController();
    ~VPresentationController() override;

    // The reference is valid as long as this controller lives: the object is made in the
    // constructor and not replaced.
    VScreenControllerProtocol& screenController() const override { return *screenController_; }
    State presentationState() const override { return presentationState_; }
    bool shouldDisplayContentInCurrentScreen() const override;

    void activate() override;
    void triggerInitialDisplay() override;
    void triggerHiddenDisplay() override;
    void triggerHiddenDisplay(AnimationCompletion completion) override;
    void triggerHiddenDisplay(TimeInterval duration) override;
    void triggerMinimizedDisplay(AnimationCompletion completion) override;
    void triggerMaximizedDisplay(AnimationCompletion completion) override;

private:
    void init() override;
    void connectObservers();
    void handleContentChangeNotification(const Notification& notification);

    // Returns a new window without storing it; triggerInitialDisplay does that.
    std::shared_ptr<VPresentationFloatingContainerWindow> presentationWindowIfNeeded(ContentMode mode);
    // Every hidden display ends here, which keeps the count in step with the state.
    void privateTriggerHiddenDisplay(TimeInterval duration, AnimationCompletion completion);
    void display(ContentMode mode, AnimationCompletion completion);
    static void show(const std::shared_ptr<VPresentationFloatingContainerWindow>& window, TimeInterval delay,
                     AnimationCompletion completion);

    std::shared_ptr<VNotificationsMonitorWindowChangeProtocol> windowDetector_;
    // Goes from none to hidden, then between hidden and shown, and never back to none. It is
    // atomic, so it can be read from other threads; the window and the count are not.
    std::atomic<State> presentationState_ = State::none;
    // Null until the initial display, then kept for the controller's life. Hiding fades it out but
    // does not release it.
    std::shared_ptr<VPresentationFloatingContainerWindow> presentationWindow_;
    std::shared_ptr<VScreenControllerProtocol> screenController_;
    /// Tells a show fade, when it ends, whether a hidden display has overtaken it.
    std::uint64_t hiddenDisplayCount_ = 0;
};

} // namespace vosket

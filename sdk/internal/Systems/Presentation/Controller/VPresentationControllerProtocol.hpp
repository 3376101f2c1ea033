#pragma once

#include "platform/UI/Animation.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/Systems/ScreenChange/VScreenControllerProtocol.hpp"

namespace vosket {

/// What the manager asks of the overlay. The displays belong on the main thread; a completion may be empty.
class VPresentationControllerProtocol : public VScreenControl, public VScreenValidation {
public:
    enum class State {
        /// There is no window yet.
        none = 0,
        /// From the moment at which a hidden display starts.
        hidden = 1,
        /// From the moment at which a show fade ends.
        shown = 2,
    };

    virtual VScreenControllerProtocol& screenController() const = 0;
    virtual State presentationState() const = 0;
    bool presentationActive() const { return presentationState() == State::shown; }

    /// Starts to watch the host's windows and screens.
    virtual void activate() = 0;

    /// Builds the overlay window, invisible. Nothing happens before the host has a key window, or a second time.
    virtual void triggerInitialDisplay() = 0;

    // Without a window, the completion is called at once with false.
    virtual void triggerHiddenDisplay() = 0;
    virtual void triggerHiddenDisplay(AnimationCompletion completion) = 0;
    virtual void triggerHiddenDisplay(TimeInterval duration) = 0;

    /// Without a window, the completion is not called.
    virtual void triggerMinimizedDisplay(AnimationCompletion completion) = 0;
    /// The same; and while the content is shown, the card keeps its mode and the completion is called at once.
    virtual void triggerMaximizedDisplay(AnimationCompletion completion) = 0;

    void appendWithWhiteList(const std::string& name) override { screenController().appendWithWhiteList(name); }
    void removeWithWhiteList(const std::string& name) override { screenController().removeWithWhiteList(name); }
    void appendWithBlackList(const std::string& name) override { screenController().appendWithBlackList(name); }
    void removeWithBlackList(const std::string& name) override { screenController().removeWithBlackList(name); }
    void clearScreensBlackList() override { screenController().clearScreensBlackList(); }
    void hideCurrentScreen() override { screenController().hideCurrentScreen(); }
    void showCurrentScreen() override { screenController().showCurrentScreen(); }
};

} // namespace vosket

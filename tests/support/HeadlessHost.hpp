#pragma once

#include "platform/UI/LifeCycle.hpp"
#include "platform/UI/UIViewController.hpp"
#include "platform/UI/UIWindow.hpp"
#include "tests/support/ManualClock.hpp"

#include <set>

namespace support {

/// A host without a display: the headless backend, a manual clock and injected touches. One to a process.
/// Touches and resizes are followed by all the main-queue work that they cause; the clock stands still meanwhile.
class HeadlessHost {
public:
    /// What the host's desktop has, and what it was asked to do.
    struct Desktop {
        std::set<std::string> schemesWithHandlers;
        std::vector<std::string> openedLinks;
        std::optional<std::string> clipboard;
        int frames = 0;
    };

    HeadlessHost();
    ~HeadlessHost();

    /// Launches as a host with scenes does, with a key window around the controller, and activates the scene.
    void launch(std::shared_ptr<platform::UIViewController> root = nullptr);
    /// Launches a host with delegates of the test's own, which make the window, and activates the scene.
    void launchWith(platform::HostDelegates delegates, const std::vector<platform::URL>& links = {});

    platform::LifeCycle& lifeCycle();
    const std::shared_ptr<platform::UIWindow>& window() const;
    Desktop& desktop();

    /// Advances the clock; layout and all main-queue work run on the way.
    void advance(platform::TimeInterval interval);
    /// Advances until no timer and no animation is left.
    void settle();

    void touch(platform::UITouch::Phase phase, platform::CGPoint point);
    void tap(platform::CGPoint point);
    /// Taps the screen where the view's centre is.
    void tap(const platform::UIView& view);
    void drag(platform::CGPoint from, platform::CGPoint to);
    void resize(platform::CGSize size, platform::UIEdgeInsets safeAreaInsets = {});

private:
    class SceneDelegate;

    ManualClock& clock_;
    std::shared_ptr<Desktop> desktop_;
    std::shared_ptr<SceneDelegate> sceneDelegate_;
    platform::LifeCycle lifeCycle_;
};

} // namespace support

/*
 * Runs UI code without a display by turning frame requests into main-queue tasks and noting opened
 * links and clipboard text in a Desktop that the backend shares with the host. A launch replaces
 * the life cycle, launches it and then activates it. Launches, touches, resizes and clock advances
 * end by draining the main queue, so a test can check their effects as soon as they return.
 */
#include "tests/support/HeadlessHost.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Dispatch/RunLoop.hpp"
#include "platform/UI/Backend.hpp"
#include "platform/UI/Stage.hpp"
#include "tests/support/ViewSearch.hpp"
#include "tests/support/Waiting.hpp"

#include <gtest/gtest.h>

namespace support {

using namespace platform;

namespace {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(std::shared_ptr<HeadlessHost::Desktop> desktop) : desktop_(std::move(desktop)) {}

    // Requests made while a frame is pending share that frame. The flag is cleared before the
    // update, so a request made during the update queues another frame instead of being lost. The
    // task holds the shared state and not the backend, so it can still run after the backend has
    // been replaced.
    void requestFrame() override {
        if (std::exchange(*isFramePending_, true)) {
            return;
        }
        DispatchQueue::main().async([isPending = isFramePending_, desktop = desktop_] {
            *isPending = false;
            Stage::main().update();
            ++desktop->frames;
        });
    }

    bool hasHandlerFor(const std::string& scheme) const override {
        return desktop_->schemesWithHandlers.contains(scheme);
    }

    void open(const URL& url, std::function<void(bool)> completion) override {
        desktop_->openedLinks.push_back(url.absoluteString());
        // The completion is queued, so it does not run inside open(), and it reports success
        // whatever the scheme is.
        DispatchQueue::main().async([completion = std::move(completion)] { completion(true); });
    }

    void setClipboardText(const std::string& text) override { desktop_->clipboard = text; }

private:
    std::shared_ptr<HeadlessHost::Desktop> desktop_;
    std::shared_ptr<bool> isFramePending_ = std::make_shared<bool>(false);
};

} // namespace

class HeadlessHost::SceneDelegate : public UISceneDelegate {
public:
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;

    void sceneWillConnect(const std::shared_ptr<UIWindowScene>& scene, const UISceneSession& /*session*/,
                          const UIScene::ConnectionOptions& /*options*/) override {
        window = make<UIWindow>(scene);
        // The controller is handed over, so the delegate does not keep it alive. A scene that
        // connects later gets a plain controller.
        window->setRootViewController(root ? std::exchange(root, nullptr) : make<UIViewController>());
        window->makeKeyAndVisible();
    }
};

// Members are initialised in the order of their declaration, which puts the manual clock in place
// before the life cycle is made.
HeadlessHost::HeadlessHost()
    : clock_(ManualClock::install()), desktop_(std::make_shared<Desktop>()),
      sceneDelegate_(std::make_shared<SceneDelegate>()), lifeCycle_({.scene = sceneDelegate_}) {
    Backend::install(std::make_unique<HeadlessBackend>(desktop_));
}

HeadlessHost::~HeadlessHost() {
    Backend::install(nullptr);
}

void HeadlessHost::launch(std::shared_ptr<UIViewController> root) {
    sceneDelegate_->root = std::move(root);
    launchWith({.scene = sceneDelegate_});
}

void HeadlessHost::launchWith(HostDelegates delegates, const std::vector<URL>& links) {
    lifeCycle_ = LifeCycle(std::move(delegates));
    lifeCycle_.launch(links);
    lifeCycle_.activate();
    drainMainQueue();
}

LifeCycle& HeadlessHost::lifeCycle() {
    return lifeCycle_;
}

// Null until the host's own delegate has connected a scene; it stays null when launchWith() is
// given other delegates.
const std::shared_ptr<UIWindow>& HeadlessHost::window() const {
    return sceneDelegate_->window;
}

HeadlessHost::Desktop& HeadlessHost::desktop() {
    return *desktop_;
}

void HeadlessHost::advance(TimeInterval interval) {
    clock_.advance(interval);
    drainMainQueue();
}

void HeadlessHost::settle() {
    constexpr int mostSteps = 10'000;
    drainMainQueue();
    // Each step goes to the next deadline. A repeating timer always leaves another one, so the
    // limit turns an endless loop into a test failure.
    for (int step = 0; step < mostSteps; ++step) {
        const auto deadline = RunLoop::nextTimerDeadline();
        if (!deadline) {
            return;
        }
        // With the clock at 2.0, a deadline of 2.5 advances it by 0.5. One of 1.9 is overdue and
        // advances it by 0, which still runs the timer.
        advance(std::max(0.0, *deadline - clock_.now()));
    }
    ADD_FAILURE() << "Timers or animations never come to an end";
}

void HeadlessHost::touch(UITouch::Phase phase, CGPoint point) {
    Stage::main().handleTouch({phase, point});
    drainMainQueue();
}

void HeadlessHost::tap(CGPoint point) {
    touch(UITouch::Phase::began, point);
    touch(UITouch::Phase::ended, point);
}

// The centre depends on the layout, so pending layout is done before the point is computed.
void HeadlessHost::tap(const UIView& view) {
    Stage::main().update();
    tap(screenCenter(view));
}

// The finger passes through the midpoint: from (0, 0) to (100, 40) it moves to (50, 20) and then
// to the end, where it is lifted.
void HeadlessHost::drag(CGPoint from, CGPoint to) {
    touch(UITouch::Phase::began, from);
    touch(UITouch::Phase::moved, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    touch(UITouch::Phase::moved, to);
    touch(UITouch::Phase::ended, to);
}

void HeadlessHost::resize(CGSize size, UIEdgeInsets safeAreaInsets) {
    Stage::main().resize(size, safeAreaInsets);
    drainMainQueue();
}

} // namespace support

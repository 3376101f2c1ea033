#include "platform/Dispatch/RunLoop.hpp"

#include "platform/Dispatch/detail/LoopSource.hpp"
#include "platform/Dispatch/detail/MainQueue.hpp"
#include "platform/Dispatch/detail/TimerTable.hpp"

#include <unistd.h>

#include <chrono>
#include <mutex>
#include <utility>

namespace platform {
namespace {

/// How long the next poll may sleep. That poll uses it up, so a nested loop is not held to the limit of the outer one.
int nextPollTimeout = -1;

void attachSources() {
    static GSourceFuncs limitPoll{.prepare = [](GSource*, int* timeout) -> gboolean {
        *timeout = std::exchange(nextPollTimeout, -1);
        return FALSE;
    }};
    // Made here at the latest, so that no other thread attaches its source to a loop that is running.
    MainQueue::shared();
    attachPermanentSource(limitPoll, "run loop timeout", G_PRIORITY_HIGH);
}

} // namespace

bool RunLoop::isMainThread() {
    static thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

bool RunLoop::runOnce(TimeInterval timeout) {
    static std::once_flag attached;
    std::call_once(attached, attachSources);

    const auto start = std::chrono::steady_clock::now();
    TimeInterval remaining = timeout;
    do {
        nextPollTimeout = pollTimeout(remaining);
        if (g_main_context_iteration(nullptr, remaining > 0)) {
            return true;
        }
        remaining = timeout - std::chrono::duration<TimeInterval>(std::chrono::steady_clock::now() - start).count();
    } while (remaining > 0);
    return false;
}

std::optional<TimeInterval> RunLoop::nextTimerDeadline() {
    return TimerTable::nextDeadlineOfAll();
}

} // namespace platform

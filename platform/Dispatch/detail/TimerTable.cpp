#include "platform/Dispatch/detail/TimerTable.hpp"

#include "platform/Dispatch/detail/LoopSource.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/Immortal.hpp"

namespace platform {

TimerTable::TimerTable() {
    attachWorkSource<&timeUntilDue, &fireDueTimers>("timers");
}

TimerTable& TimerTable::shared() {
    static Immortal<TimerTable> table;
    return *table;
}

TimerTable::Key TimerTable::add(TimeInterval delay, std::function<void()> action) {
    const Key key{.deadline = Clock::current().now() + (delay > 0 ? delay : 0), .serial = nextSerial_++};
    actions_.lock()->emplace(key, std::move(action));
    return key;
}

void TimerTable::remove(const Key& key) {
    // The action is destroyed after the lock is released: it may own other timers.
    const auto removed = actions_.lock()->extract(key);
}

std::optional<TimeInterval> TimerTable::nextDeadline() const {
    const auto actions = actions_.lock();
    return actions->empty() ? std::nullopt : std::optional(actions->begin()->first.deadline);
}

std::optional<TimeInterval> TimerTable::timeUntilDue() {
    const auto deadline = shared().nextDeadline();
    return deadline ? std::optional(*deadline - Clock::current().now()) : std::nullopt;
}

/// Timers that the actions make come after the limit, and so wait for the loop's next round.
void TimerTable::fireDueTimers() {
    const Key limit{.deadline = Clock::current().now(), .serial = shared().nextSerial_};
    while (const auto timer = shared().takeFirstBefore(limit)) {
        runGuarded(timer.mapped());
    }
}

TimerTable::Actions::node_type TimerTable::takeFirstBefore(const Key& limit) {
    const auto actions = actions_.lock();
    if (actions->empty() || actions->begin()->first >= limit) {
        return {};
    }
    return actions->extract(actions->begin());
}

} // namespace platform

/*
 * Keeps the waiting timers in two process-wide tables, one for each priority, each a map sorted by
 * deadline. The constructor attaches a work source that pairs timeUntilDue with fireDueTimers, and
 * the latter takes due entries out one at a time and runs them. The map's lock is held only while
 * an entry goes in or out, not while an action runs, so an action may itself add or remove timers.
 */
#include "platform/Dispatch/detail/TimerTable.hpp"

#include "platform/Dispatch/detail/LoopSource.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/Immortal.hpp"

namespace platform {

TimerTable::TimerTable(Timer::Priority priority) {
    using enum Timer::Priority;
    if (priority == urgent) {
        attachWorkSource<&timeUntilDue<urgent>, &fireDueTimers<urgent>>("urgent timers", G_PRIORITY_HIGH);
    } else {
        attachWorkSource<&timeUntilDue<ordinary>, &fireDueTimers<ordinary>>("timers");
    }
}

TimerTable& TimerTable::shared(Timer::Priority priority) {
    static Immortal<TimerTable> ordinary(Timer::Priority::ordinary);
    static Immortal<TimerTable> urgent(Timer::Priority::urgent);
    return priority == Timer::Priority::urgent ? *urgent : *ordinary;
}

std::optional<TimeInterval> TimerTable::nextDeadlineOfAll() {
    const auto ordinary = shared(Timer::Priority::ordinary).nextDeadline();
    const auto urgent = shared(Timer::Priority::urgent).nextDeadline();
    if (ordinary && urgent) {
        return std::min(*ordinary, *urgent);
    }
    // At most one of the two is set here; with no timers at all this answers the empty one.
    return ordinary ? ordinary : urgent;
}

TimerTable::Key TimerTable::add(TimeInterval delay, std::function<void()> action) {
    // A negative delay counts as zero, so no deadline lies before the moment of adding. The serial
    // keeps keys unique and lets timers with equal deadlines fire in the order they were added.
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

template <Timer::Priority priority>
std::optional<TimeInterval> TimerTable::timeUntilDue() {
    const auto deadline = shared(priority).nextDeadline();
    // Negative when the timer is overdue.
    return deadline ? std::optional(*deadline - Clock::current().now()) : std::nullopt;
}

/// Timers that the actions make come after the limit, and so wait for the loop's next round.
template <Timer::Priority priority>
void TimerTable::fireDueTimers() {
    TimerTable& table = shared(priority);
    // With now at 100 and the next serial at 7, the key {100, 6} is below the limit and fires. A
    // zero-delay timer that its action adds gets at least {100, 7}, which is not, so such timers
    // cannot keep this loop running for ever.
    const Key limit{.deadline = Clock::current().now(), .serial = table.nextSerial_};
    while (const auto timer = table.takeFirstBefore(limit)) {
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

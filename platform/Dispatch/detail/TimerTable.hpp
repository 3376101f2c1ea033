#pragma once

#include "platform/Dispatch/Clock.hpp"
#include "platform/Dispatch/Timer.hpp"
#include "platform/Runtime/Synchronized.hpp"

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace platform {

/// The timers of one priority that have not fired, and the source that fires them. It is locked because the last
/// reference to a timer's owner may be dropped on any thread.
class TimerTable {
public:
    struct Key {
        TimeInterval deadline;
        std::uint64_t serial;

        auto operator<=>(const Key&) const = default;
    };

    explicit TimerTable(Timer::Priority priority);

    static TimerTable& shared(Timer::Priority priority);
    /// Of all priorities.
    static std::optional<TimeInterval> nextDeadlineOfAll();

    Key add(TimeInterval delay, std::function<void()> action);
    void remove(const Key& key);
    std::optional<TimeInterval> nextDeadline() const;

private:
    using Actions = std::map<Key, std::function<void()>>;

    template <Timer::Priority priority>
    static std::optional<TimeInterval> timeUntilDue();
    template <Timer::Priority priority>
    static void fireDueTimers();
    Actions::node_type takeFirstBefore(const Key& limit);

    Synchronized<Actions> actions_;
    std::uint64_t nextSerial_ = 0;
};

} // namespace platform

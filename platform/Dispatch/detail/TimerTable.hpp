#pragma once

#include "platform/Dispatch/Clock.hpp"
#include "platform/Runtime/Synchronized.hpp"

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace platform {

/// The timers that have not fired, and the source that fires them. It is locked because the last reference to a timer's
/// owner may be dropped on any thread.
class TimerTable {
public:
    struct Key {
        TimeInterval deadline;
        std::uint64_t serial;

        auto operator<=>(const Key&) const = default;
    };

    TimerTable();

    static TimerTable& shared();

    Key add(TimeInterval delay, std::function<void()> action);
    void remove(const Key& key);
    std::optional<TimeInterval> nextDeadline() const;

private:
    using Actions = std::map<Key, std::function<void()>>;

    static std::optional<TimeInterval> timeUntilDue();
    static void fireDueTimers();
    Actions::node_type takeFirstBefore(const Key& limit);

    Synchronized<Actions> actions_;
    std::uint64_t nextSerial_ = 0;
};

} // namespace platform

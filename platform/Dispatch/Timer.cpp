/*
 * Ties an action in a timer table to the life of its handle: copies of a `Timer` share one
 * `Entry`, and the last to go removes the key from the table.
 */
#include "platform/Dispatch/Timer.hpp"

#include "platform/Dispatch/detail/TimerTable.hpp"

namespace platform {

struct Timer::Entry {
    Entry(TimerTable& table, TimerTable::Key key) : table(table), key(key) {}
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() { table.remove(key); }

    TimerTable& table;
    TimerTable::Key key;
};

Timer::Timer(TimeInterval delay, std::function<void()> action, Priority priority) {
    TimerTable& table = TimerTable::shared(priority);
    entry_ = std::make_shared<Entry>(table, table.add(delay, std::move(action)));
}

} // namespace platform

#include "platform/Dispatch/Timer.hpp"

#include "platform/Dispatch/detail/TimerTable.hpp"

namespace platform {

struct Timer::Entry {
    explicit Entry(TimerTable::Key key) : key(key) {}
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() { TimerTable::shared().remove(key); }

    TimerTable::Key key;
};

Timer::Timer(TimeInterval delay, std::function<void()> action)
    : entry_(std::make_shared<Entry>(TimerTable::shared().add(delay, std::move(action)))) {}

} // namespace platform

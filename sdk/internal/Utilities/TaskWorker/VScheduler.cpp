#include "sdk/internal/Utilities/TaskWorker/VScheduler.hpp"

namespace vosket {

VScheduler::VScheduler(const DispatchQueue& queue) {
    queue.setSpecific(key_, value);
}

bool VScheduler::isOnScheduledQueue() const {
    const auto current = DispatchQueue::current();
    return current && isScheduledQueue(*current);
}

bool VScheduler::isScheduledQueue(const DispatchQueue& queue) const {
    return queue.getSpecific(key_) == value;
}

} // namespace vosket

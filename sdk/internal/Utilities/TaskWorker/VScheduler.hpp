#pragma once

#include "platform/Dispatch/DispatchQueue.hpp"
#include "sdk/internal/Namespace.hpp"

#include <cstdint>

namespace vosket {

/// Tags a queue so that it can be recognised later. The tag is the scheduler's address, so it must outlive the queue.
class VScheduler {
public:
    explicit VScheduler(const DispatchQueue& queue);
    VScheduler(const VScheduler&) = delete;
    VScheduler& operator=(const VScheduler&) = delete;

    /// Whether the caller is running on the tagged queue.
    bool isOnScheduledQueue() const;
    bool isScheduledQueue(const DispatchQueue& queue) const;

private:
    static constexpr std::uint8_t value = 1;
    DispatchSpecificKey key_;
};

} // namespace vosket

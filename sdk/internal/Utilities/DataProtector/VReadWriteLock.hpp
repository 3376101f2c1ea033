#pragma once

#include "platform/Dispatch/DispatchQueue.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// Readers share it and a writer runs alone, all in the order of their arrival. Copies are the same lock.
class VReadWriteLock {
public:
    VReadWriteLock();
    explicit VReadWriteLock(std::string label);

    const DispatchQueue& queue() const { return queue_; }

    template <class Block>
    auto v_read(Block&& block) const {
        return queue_.sync(block);
    }

    template <class Block>
    auto v_write_sync(Block&& block) const {
        return queue_.sync(block, DispatchFlags::barrier);
    }

    /// Exclusive, like a write.
    template <class Block>
    auto v_withCriticalSection(Block&& block) const {
        return v_write_sync(block);
    }

    /// Returns at once. The completion, if there is one, runs on the main queue after the block.
    void v_write_async(Task block, Task completion = {}) const;
    void v_write_async(Task block, const DispatchQueue& target, Task completion) const;

private:
    DispatchQueue queue_;
};

} // namespace vosket

#pragma once

#include <mutex>

namespace vosket {

/// A lock that makes no difference between readers and writers, over anything that has `lock()` and `unlock()`.
template <class Primitive>
class ExclusiveLock {
public:
    template <class Block>
    auto v_withCriticalSection(Block&& block) {
        const std::scoped_lock hold(primitive_);
        return block();
    }

    template <class Block>
    auto v_read(Block&& block) {
        return v_withCriticalSection(block);
    }

    template <class Block>
    auto v_write_sync(Block&& block) {
        return v_withCriticalSection(block);
    }

private:
    Primitive primitive_;
};

} // namespace vosket

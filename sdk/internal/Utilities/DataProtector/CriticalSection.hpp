#pragma once

#include <mutex>

namespace vosket {

template <class Block>
auto v_withCriticalSection(std::mutex& mutex, Block&& block) {
    const std::scoped_lock hold(mutex);
    return block();
}

/// The only critical section that a thread may enter again from inside it.
template <class Block>
auto v_withCriticalSection(std::recursive_mutex& mutex, Block&& block) {
    const std::scoped_lock hold(mutex);
    return block();
}

} // namespace vosket

#pragma once

#include "sdk/internal/Utilities/TaskWorker/VTaskWorker.hpp"

#include <type_traits>

namespace vosket {

/// Whether the caller is running on the main queue.
bool v_isMainDispatchQueue();

bool v_isMainDispatchQueue(const DispatchQueue& queue);

/// Runs the block on the main thread and answers what it returns or throws.
/// A caller on another thread waits, so it must hold nothing that the main thread may be waiting for.
template <class Block>
std::invoke_result_t<Block&> v_onMain(Block&& block) {
    if (v_isMainDispatchQueue()) {
        return block();
    }
    return VTaskWorker<std::invoke_result_t<Block&>>().performWork(block);
}

/// Runs the task at once on the main queue. From anywhere else it is submitted there, and the caller does not wait.
void runOnMain(Task task);

} // namespace vosket

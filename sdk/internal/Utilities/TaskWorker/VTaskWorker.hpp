#pragma once

#include "platform/Dispatch/DispatchQueue.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// Carries a block to the main thread, and its value or its exception back.
template <class Result>
class VTaskWorker {
public:
    /// Waits until the main thread has run the block. On the main thread it runs at once, whatever the current queue.
    Result performWork(FunctionRef<Result()> block) const { return DispatchQueue::main().sync(block); }
};

} // namespace vosket

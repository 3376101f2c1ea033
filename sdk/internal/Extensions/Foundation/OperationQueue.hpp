#pragma once

#include "platform/Dispatch/NSOperationQueue.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// A work gate: a serial queue that holds all that is added until its owner calls `setSuspended(false)`.
std::shared_ptr<NSOperationQueue> makeOperationQueueNamed(std::string name);

/// Adds an operation that submits the task to the dispatch queue and does not wait for it.
void v_run(NSOperationQueue& queue, Task task, DispatchQueue laterOnDispatch = DispatchQueue::main());

} // namespace vosket

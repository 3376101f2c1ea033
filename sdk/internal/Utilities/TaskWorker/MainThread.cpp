#include "sdk/internal/Utilities/TaskWorker/MainThread.hpp"

#include "sdk/internal/Utilities/TaskWorker/VScheduler.hpp"

namespace vosket {
namespace {

const VScheduler& mainQueueScheduler() {
    static const VScheduler scheduler(DispatchQueue::main());
    return scheduler;
}

} // namespace

bool v_isMainDispatchQueue() {
    return mainQueueScheduler().isOnScheduledQueue();
}

bool v_isMainDispatchQueue(const DispatchQueue& queue) {
    return mainQueueScheduler().isScheduledQueue(queue);
}

void runOnMain(Task task) {
    if (v_isMainDispatchQueue()) {
        task();
    } else {
        DispatchQueue::main().async(std::move(task));
    }
}

} // namespace vosket

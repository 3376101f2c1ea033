#include "sdk/internal/Extensions/Foundation/OperationQueue.hpp"

namespace vosket {

std::shared_ptr<NSOperationQueue> makeOperationQueueNamed(std::string name) {
    auto queue = make<NSOperationQueue>();
    queue->setSuspended(true);
    queue->setMaxConcurrentOperationCount(1);
    queue->setQualityOfService(QualityOfService::userInitiated);
    queue->setName(std::move(name));
    return queue;
}

void v_run(NSOperationQueue& queue, Task task, DispatchQueue laterOnDispatch) {
    queue.addOperation(
        [task = std::move(task), target = std::move(laterOnDispatch)]() mutable { target.async(std::move(task)); });
}

} // namespace vosket

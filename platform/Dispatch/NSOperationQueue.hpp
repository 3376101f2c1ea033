#pragma once

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Runtime/NSObject.hpp"

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

/// A queue that can hold its operations back or drop them. They start in the order added, on the shared pool.
/// Every member may be called from any thread.
class PLATFORM_EXPORT NSOperationQueue : public NSObject {
public:
    NSOperationQueue();
    ~NSOperationQueue() override;

    /// Its operations run on the main dispatch queue.
    static const std::shared_ptr<NSOperationQueue>& main();

    /// Whether the caller is running one of its operations; for the main queue, whether it is on the main thread.
    bool isCurrent() const;

    void addOperation(Task operation);

    /// Drops the operations that have not started.
    void cancelAllOperations();

    /// Those waiting and those running.
    std::size_t operationCount() const;

    bool isSuspended() const;
    void setSuspended(bool suspended);

    void setMaxConcurrentOperationCount(std::size_t count);

    QualityOfService qualityOfService() const;
    void setQualityOfService(QualityOfService qos);

    std::string name() const;
    void setName(std::string name);

private:
    class PLATFORM_HIDDEN State;
    std::shared_ptr<State> state_;
};

} // namespace platform

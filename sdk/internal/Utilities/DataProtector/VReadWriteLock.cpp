#include "sdk/internal/Utilities/DataProtector/VReadWriteLock.hpp"

#include "sdk/internal/ReverseDomain.hpp"
#include "sdk/internal/Utilities/DataProtector/ConcurrentQueue.hpp"

namespace vosket {

VReadWriteLock::VReadWriteLock() : VReadWriteLock(reverseDomainLabel(".sdk.readWriteLock")) {}

VReadWriteLock::VReadWriteLock(std::string label)
    : queue_(v_concurrent(std::move(label), QualityOfService::userInteractive)) {}

void VReadWriteLock::v_write_async(Task block, Task completion) const {
    v_write_async(std::move(block), DispatchQueue::main(), std::move(completion));
}

void VReadWriteLock::v_write_async(Task block, const DispatchQueue& target, Task completion) const {
    auto write = [block = std::move(block), target, completion = std::move(completion)]() mutable {
        block();
        if (completion) {
            target.async(std::move(completion));
        }
    };
    queue_.async(std::move(write), DispatchFlags::barrier);
}

} // namespace vosket

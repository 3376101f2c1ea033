/*
 * Small blocks come from free lists by size or from a growing buffer, all others from new and
 * delete.
 */
#include "platform/UI/detail/layout/NodePool.hpp"

#include <new>
#include <utility>

namespace platform::layout {

void* NodePool::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (bytes > largestSmall || alignment > granule) {
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    FreeBlock*& head = free_[sizeClass(bytes)];
    if (head == nullptr) {
        // The full class size, so a reused block fits any request of its class: 40 bytes take 48
        // when the granule is 16.
        return chunks_.allocate((sizeClass(bytes) + 1) * granule, granule);
    }
    return std::exchange(head, head->next);
}

void NodePool::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
    // The same test as on allocation, so that each block returns to its source.
    if (bytes > largestSmall || alignment > granule) {
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
        return;
    }
    if (isReusing_) {
        FreeBlock*& head = free_[sizeClass(bytes)];
        head = new (block) FreeBlock{head};
    }
}

} // namespace platform::layout

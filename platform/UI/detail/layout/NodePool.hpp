#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>

namespace platform::layout {

/// Memory for the many small blocks of one solution: the terms of short rows. A small block goes back to a list of its
/// size and is the next one that is handed out, so the blocks stay close together and cost a few instructions each; all
/// of it is given back at once at the end. Larger blocks come from the upstream resource.
class NodePool : public std::pmr::memory_resource {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    /// For the end, when all of it goes back at once: a small block that is freed from now on is not listed for reuse,
    /// which would only write into memory that nobody wants any more.
    void stopReusing() { isReusing_ = false; }

private:
    static constexpr std::size_t granule = alignof(std::max_align_t);
    static constexpr std::size_t largestSmall = 8 * granule;

    struct FreeBlock {
        FreeBlock* next;
    };

    static std::size_t sizeClass(std::size_t bytes) { return (bytes + granule - 1) / granule - 1; }

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::pmr::monotonic_buffer_resource chunks_;
    std::array<FreeBlock*, largestSmall / granule> free_{};
    bool isReusing_ = true;
};

} // namespace platform::layout

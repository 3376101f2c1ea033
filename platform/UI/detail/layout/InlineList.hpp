#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

namespace platform::layout {

/// A list that keeps its first few values inside itself and moves them to the heap only when it outgrows them. In an
/// object of which there are thousands, that saves an allocation, and a cache miss on each visit. The values inside
/// and the address of those outside share their room, so the list is no larger than what it keeps inside.
template <typename Value, std::size_t inlineCapacity>
class InlineList {
    static_assert(std::is_trivially_copyable_v<Value>);

public:
    InlineList() = default;
    /// Leaves the other one empty.
    InlineList(InlineList&& other) noexcept
        : storage_(other.storage_), size_(std::exchange(other.size_, 0)), capacity_(std::exchange(other.capacity_, 0)) {
    }
    InlineList& operator=(InlineList&& other) noexcept {
        if (this != &other) {
            release();
            storage_ = other.storage_;
            size_ = std::exchange(other.size_, 0);
            capacity_ = std::exchange(other.capacity_, 0);
        }
        return *this;
    }
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    ~InlineList() { release(); }

    void push_back(const Value& value) {
        if (size_ == capacity()) {
            grow();
        }
        data()[size_++] = value;
    }

    /// Puts the value before the one at the position.
    void insert(std::size_t position, const Value& value) {
        if (size_ == capacity()) {
            grow();
        }
        Value* values = data();
        std::copy_backward(values + position, values + size_, values + size_ + 1);
        values[position] = value;
        ++size_;
    }

    void erase(std::size_t position) {
        Value* values = data();
        std::copy(values + position + 1, values + size_, values + position);
        --size_;
    }

    void clear() {
        release();
        size_ = 0;
    }

    std::span<Value> values() { return {data(), size_}; }
    std::span<const Value> values() const { return {data(), size_}; }

    auto begin() { return values().begin(); }
    auto end() { return values().end(); }
    auto begin() const { return values().begin(); }
    auto end() const { return values().end(); }

private:
    bool isOutgrown() const { return capacity_ != 0; }
    std::size_t capacity() const { return isOutgrown() ? capacity_ : inlineCapacity; }
    Value* data() { return isOutgrown() ? storage_.outgrown : storage_.inside.data(); }
    const Value* data() const { return isOutgrown() ? storage_.outgrown : storage_.inside.data(); }

    void grow() {
        const auto capacity = static_cast<std::uint32_t>(2 * this->capacity());
        auto* outgrown = new Value[capacity];
        std::copy_n(data(), size_, outgrown);
        release();
        storage_.outgrown = outgrown;
        capacity_ = capacity;
    }

    /// Back to the values inside, whose contents are left to the caller.
    void release() {
        if (isOutgrown()) {
            delete[] storage_.outgrown;
            storage_.inside = {};
            capacity_ = 0;
        }
    }

    union Storage {
        std::array<Value, inlineCapacity> inside;
        /// While the capacity is not zero.
        Value* outgrown;
    };

    Storage storage_{};
    std::uint32_t size_ = 0;
    /// Of the values outside; zero while they are inside.
    std::uint32_t capacity_ = 0;
};

} // namespace platform::layout

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>

namespace platform::layout {

/// Values kept in the order of their serials, in one block of memory. Serials grow with each activation, so a new value
/// goes at the end. Removing one leaves a gap, and the gaps are closed once they are half the list, or at once when
/// they reach the end. A value is sought from the end, in steps that double and then by halving, since the latest are
/// the likeliest to go: both cost log n at most, and walking the list touches no scattered nodes. The serials lie apart
/// from the values, so that a walk over the values reads only them.
template <typename Value>
class ActivationOrder {
    static_assert(std::is_trivially_copyable_v<Value> && std::is_default_constructible_v<Value>);
    static_assert(alignof(Value) <= alignof(std::uint64_t));

public:
    ActivationOrder() = default;
    ActivationOrder(const ActivationOrder&) = delete;
    ActivationOrder& operator=(const ActivationOrder&) = delete;
    ~ActivationOrder() = default;

    void insert(std::uint64_t serial, Value value) {
        if (size_ == capacity_) {
            grow();
        }
        const std::size_t position = firstAfter(serial);
        std::copy_backward(serials() + position, serials() + size_, serials() + size_ + 1);
        std::copy_backward(slots() + position, slots() + size_, slots() + size_ + 1);
        serials()[position] = serial;
        slots()[position] = value;
        ++size_;
    }

    /// Null if there is none.
    Value* find(std::uint64_t serial) {
        const std::size_t after = firstAfter(serial);
        if (after == 0) {
            return nullptr;
        }
        Value& value = slots()[after - 1];
        return serials()[after - 1] == serial && value ? &value : nullptr;
    }

    /// Removes the value and hands it over; an empty one if there is none.
    Value take(std::uint64_t serial) {
        Value* value = find(serial);
        if (value == nullptr) {
            return {};
        }
        Value taken = std::exchange(*value, {});
        ++gapCount_;
        while (size_ != 0 && !slots()[size_ - 1]) {
            --size_;
            --gapCount_;
        }
        if (2 * gapCount_ > size_) {
            closeGaps();
        }
        return taken;
    }

    void clear() {
        size_ = 0;
        gapCount_ = 0;
    }

    std::size_t size() const { return size_ - gapCount_; }

    /// The values, earliest first.
    auto values() const {
        return std::span<const Value>(slots(), size_) |
               std::views::filter([](const Value& value) { return static_cast<bool>(value); });
    }

private:
    /// The first position with a greater serial.
    std::size_t firstAfter(std::uint64_t serial) const {
        const std::uint64_t* begin = serials();
        std::size_t high = size_;
        std::size_t step = 1;
        while (step < high && begin[high - step] > serial) {
            high -= step;
            step *= 2;
        }
        const std::size_t low = step < high ? high - step : 0;
        return static_cast<std::size_t>(std::upper_bound(begin + low, begin + high, serial) - begin);
    }

    void grow() {
        const std::uint32_t capacity = std::max<std::uint32_t>(1, 2 * capacity_);
        auto block = std::make_unique_for_overwrite<std::byte[]>(capacity * entryBytes);
        std::copy_n(serials(), size_, serialsIn(block.get()));
        std::copy_n(slots(), size_, slotsIn(block.get(), capacity));
        block_ = std::move(block);
        capacity_ = capacity;
    }

    void closeGaps() {
        std::uint32_t kept = 0;
        for (std::uint32_t position = 0; position < size_; ++position) {
            if (slots()[position]) {
                serials()[kept] = serials()[position];
                slots()[kept] = slots()[position];
                ++kept;
            }
        }
        size_ = kept;
        gapCount_ = 0;
    }

    static constexpr std::size_t entryBytes = sizeof(std::uint64_t) + sizeof(Value);

    // The block holds the serials, and after them as many values: objects that a byte array can hold as they are.
    static std::uint64_t* serialsIn(std::byte* block) {
        return block != nullptr ? std::launder(reinterpret_cast<std::uint64_t*>(block)) : nullptr;
    }
    static Value* slotsIn(std::byte* block, std::size_t capacity) {
        return block != nullptr ? std::launder(reinterpret_cast<Value*>(block + capacity * sizeof(std::uint64_t)))
                                : nullptr;
    }
    std::uint64_t* serials() const { return serialsIn(block_.get()); }
    /// Empty where one was removed.
    Value* slots() const { return slotsIn(block_.get(), capacity_); }

    std::unique_ptr<std::byte[]> block_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
    std::uint32_t gapCount_ = 0;
};

} // namespace platform::layout

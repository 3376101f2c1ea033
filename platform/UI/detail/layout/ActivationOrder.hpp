#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <utility>
#include <vector>

namespace platform::layout {

/// Values kept in the order of their serials, in one block of memory. Serials grow with each activation, so a new value
/// goes at the end. Removing one leaves a gap, and the gaps are closed once they are half the list, or at once when
/// they reach the end. A value is sought from the end, in steps that double and then by halving, since the latest are
/// the likeliest to go: both cost log n at most, and walking the list touches no scattered nodes.
template <typename Value>
class ActivationOrder {
public:
    void insert(std::uint64_t serial, Value value) { entries_.insert(firstAfter(serial), {serial, std::move(value)}); }

    /// Null if there is none.
    Value* find(std::uint64_t serial) {
        const auto after = firstAfter(serial);
        if (after == entries_.begin()) {
            return nullptr;
        }
        Entry& entry = *std::prev(after);
        return entry.serial == serial && entry.value ? &entry.value : nullptr;
    }

    /// Removes the value and hands it over; an empty one if there is none.
    Value take(std::uint64_t serial) {
        Value* value = find(serial);
        if (value == nullptr) {
            return {};
        }
        Value taken = std::exchange(*value, {});
        ++gapCount_;
        while (!entries_.empty() && !entries_.back().value) {
            entries_.pop_back();
            --gapCount_;
        }
        if (2 * gapCount_ > entries_.size()) {
            std::erase_if(entries_, [](const Entry& entry) { return !entry.value; });
            gapCount_ = 0;
        }
        return taken;
    }

    void clear() {
        entries_.clear();
        gapCount_ = 0;
    }

    std::size_t size() const { return entries_.size() - gapCount_; }

    /// The values, earliest first.
    auto values() const {
        return entries_ | std::views::filter([](const Entry& entry) { return static_cast<bool>(entry.value); }) |
               std::views::transform([](const Entry& entry) -> const Value& { return entry.value; });
    }

private:
    struct Entry {
        std::uint64_t serial;
        /// Empty where one was removed.
        Value value;
    };

    /// The first entry with a greater serial.
    std::vector<Entry>::iterator firstAfter(std::uint64_t serial) {
        std::size_t high = entries_.size();
        std::size_t step = 1;
        while (step < high && entries_[high - step].serial > serial) {
            high -= step;
            step *= 2;
        }
        const std::size_t low = step < high ? high - step : 0;
        return std::ranges::upper_bound(entries_.begin() + low, entries_.begin() + high, serial, {}, &Entry::serial);
    }

    std::vector<Entry> entries_;
    std::size_t gapCount_ = 0;
};

} // namespace platform::layout

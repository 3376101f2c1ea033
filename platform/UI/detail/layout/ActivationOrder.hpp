#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <vector>

namespace platform::layout {

/// Values kept in the order of their serials, in one block of memory. Serials grow with each activation, so a new value
/// goes at the end. Removing one leaves a gap, found by halving, and the gaps are closed once they are half the list:
/// both cost log n, and walking the list touches no scattered nodes.
template <typename Value>
class ActivationOrder {
public:
    void insert(std::uint64_t serial, Value value) {
        const auto position = std::ranges::upper_bound(entries_, serial, {}, &Entry::serial);
        entries_.insert(position, {serial, std::move(value)});
    }

    /// Null if there is none.
    Value* find(std::uint64_t serial) {
        const auto position = std::ranges::lower_bound(entries_, serial, {}, &Entry::serial);
        return position != entries_.end() && position->serial == serial && position->value ? &position->value : nullptr;
    }

    void erase(std::uint64_t serial) {
        Value* value = find(serial);
        if (value == nullptr) {
            return;
        }
        *value = {};
        if (2 * ++gapCount_ > entries_.size()) {
            std::erase_if(entries_, [](const Entry& entry) { return !entry.value; });
            gapCount_ = 0;
        }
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

    std::vector<Entry> entries_;
    std::size_t gapCount_ = 0;
};

} // namespace platform::layout

#pragma once

#include "platform/Foundation/Value.hpp"

#include <cstdint>
#include <string>

namespace platform {

/// The memory that the values read from one binary list may take. One object there may be referred to many times, and
/// each reference gets a copy of its own; so each copy is counted before it is made, at what it takes from the heap.
/// A list may spend 4 MiB, and 64 bytes more for each of its own bytes: enough for objects that many one-byte
/// references share, never enough for many copies of a large one.
class UnfoldingBudget {
public:
    explicit UnfoldingBudget(std::uint64_t listSize) : left_(base + perByte * listSize) {}

    /// Each spends nothing, and is false, when too little is left.
    [[nodiscard]] bool spendOnArray(std::uint64_t count) {
        return spend(count == 0 ? 0 : block(count * sizeof(Value)));
    }
    [[nodiscard]] bool spendOnMembers(std::uint64_t count) { return spend(count * block(memberNode)); }
    [[nodiscard]] bool spendOnText(std::uint64_t size) { return spend(size <= inPlaceText() ? 0 : block(size + 1)); }
    [[nodiscard]] bool spendOnData(std::uint64_t size) { return spend(size == 0 ? 0 : block(size)); }

private:
    static constexpr std::uint64_t base = 4 << 20;
    static constexpr std::uint64_t perByte = 64;
    /// glibc's allocator takes a block's size and 8 bytes, rounded up to 16, and never less than 32.
    static constexpr std::uint64_t allocatorOverhead = 32;
    /// A dictionary's member lives in a node of a red-black tree: its colour and three links, then the member.
    static constexpr std::uint64_t memberNode = 4 * sizeof(void*) + sizeof(Dictionary::value_type);

    static constexpr std::uint64_t block(std::uint64_t size) { return size + allocatorOverhead; }

    /// The longest text that a string holds without a block of its own.
    static std::uint64_t inPlaceText() { return std::string().capacity(); }

    bool spend(std::uint64_t cost) {
        if (cost > left_) {
            return false;
        }
        left_ -= cost;
        return true;
    }

    std::uint64_t left_;
};

} // namespace platform

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

namespace platform::layout {

/// Sorts by a key of 64 bits, with one pass over the values for each byte in which the keys differ from the least of
/// them. Keys that lie close together, as the serials of one component do, take two or three passes whatever their
/// number, where comparing them would take more steps the more there are. A few are sorted by comparison, for a pass
/// visits every possible byte.
template <typename Value, typename Key>
void radixSort(std::vector<Value>& values, Key key) {
    constexpr std::size_t fewValues = 256;
    if (values.size() <= fewValues) {
        std::ranges::sort(values, {}, key);
        return;
    }
    const auto [least, greatest] = std::ranges::minmax(values, {}, key);
    const std::uint64_t leastKey = std::invoke(key, least);
    const std::uint64_t spread = std::invoke(key, greatest) - leastKey;
    constexpr int byteBits = 8;
    std::vector<Value> sorted(values.size());
    for (int shift = 0; shift < 64 && (spread >> shift) != 0; shift += byteBits) {
        const auto byteOf = [&](const Value& value) { return ((std::invoke(key, value) - leastKey) >> shift) & 0xFF; };
        std::array<std::size_t, 256> next{};
        for (const Value& value : values) {
            ++next[byteOf(value)];
        }
        std::exclusive_scan(next.begin(), next.end(), next.begin(), std::size_t{0});
        for (const Value& value : values) {
            sorted[next[byteOf(value)]++] = value;
        }
        values.swap(sorted);
    }
}

} // namespace platform::layout

/*
 * Runs random insertions, removals and lookups on an ActivationOrder and on a std::map side by
 * side, and expects both to agree on size, content and order. Serials only grow, so the map's key
 * order is also the order of insertion.
 */
#include "platform/UI/detail/layout/ActivationOrder.hpp"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace platform::layout {
namespace {

/// Removals from the end, from anywhere, and of what is not there, checked against an ordered map after each step.
TEST(ActivationOrder, FindsAndListsWhatIsLeftThroughAnyMixOfRemovals) {
    std::mt19937 random(7);
    for (const int lastFirstPercent : {0, 50, 100}) {
        ActivationOrder<int> order;
        std::map<std::uint64_t, int> expected;
        std::uint64_t serial = 0;
        for (int step = 0; step < 4000; ++step) {
            if (expected.empty() || random() % 3 != 0) {
                ++serial;
                // Stays within 1 to 1000, because take answers 0 for a serial that is not there:
                // serial 999 gives 1000 and serial 1000 gives 1.
                const int value = static_cast<int>(serial % 1000) + 1;
                order.insert(serial, value);
                expected.emplace(serial, value);
            } else {
                const bool isLast = static_cast<int>(random() % 100) < lastFirstPercent;
                // The random pick runs from 0 to serial + 1, so it also hits serials already
                // removed, not yet issued or never used.
                const std::uint64_t gone = isLast ? std::prev(expected.end())->first : random() % (serial + 2);
                const auto entry = expected.find(gone);
                EXPECT_EQ(order.take(gone), entry != expected.end() ? entry->second : 0) << gone;
                expected.erase(gone);
            }
            ASSERT_EQ(order.size(), expected.size());
            const std::uint64_t probe = random() % (serial + 2);
            const int* found = order.find(probe);
            ASSERT_EQ(found != nullptr, expected.contains(probe)) << probe;
            if (found != nullptr) {
                EXPECT_EQ(*found, expected.at(probe));
            }
        }
        std::vector<int> values;
        std::ranges::copy(order.values(), std::back_inserter(values));
        EXPECT_THAT(values, testing::ElementsAreArray(expected | std::views::values));
    }
}

} // namespace
} // namespace platform::layout

#include "platform/UI/detail/layout/InlineList.hpp"

#include <gmock/gmock.h>

#include <random>
#include <vector>

namespace platform::layout {
namespace {

std::vector<int> contents(const InlineList<int, 4>& list) {
    return {list.begin(), list.end()};
}

/// A sorted list kept as a column keeps one: values go in and out at every position, on both sides of the point where
/// the list outgrows its inside.
TEST(InlineList, InsertsAndErasesAsAVectorDoes) {
    std::mt19937 random(5);
    InlineList<int, 4> list;
    std::vector<int> expected;
    for (int step = 0; step < 400; ++step) {
        const bool grows = expected.size() < 2 || random() % 3 != 0;
        if (grows) {
            const std::size_t position = random() % (expected.size() + 1);
            list.insert(position, step);
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(position), step);
        } else {
            const std::size_t position = random() % expected.size();
            list.erase(position);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(position));
        }
        ASSERT_EQ(contents(list), expected) << "after step " << step;
        if (step == 6 || step == 200) {
            list.clear();
            expected.clear();
        }
    }
}

TEST(InlineList, LeavesWhatItWasMovedFromEmpty) {
    for (const int count : {3, 4, 9}) {
        InlineList<int, 4> list;
        for (int value = 0; value < count; ++value) {
            list.push_back(value);
        }
        InlineList<int, 4> taken = std::exchange(list, {});
        EXPECT_EQ(taken.values().size(), static_cast<std::size_t>(count));
        EXPECT_TRUE(list.values().empty());
        InlineList<int, 4> other;
        other = std::move(taken);
        EXPECT_EQ(other.values().size(), static_cast<std::size_t>(count));
        EXPECT_TRUE(taken.values().empty()); // NOLINT(bugprone-use-after-move): what a move leaves is the point
    }
}

} // namespace
} // namespace platform::layout

/*
 * Checks by the order of creation which entries a cache with a limited total cost keeps.
 */
#include "platform/Gtk/detail/RecentCache.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RecentCacheTest, ItDropsWhatWasUsedLongestAgoButNeverTheNewest) {
    RecentCache<char, char> cache(10);
    std::string made;
    // Two entries of cost 5 fill the limit of 10. "c" drops "b", because "a" was used since; the
    // next "b" drops "c". "X" costs 99 and drops the rest, yet stays for its second use, until "a"
    // replaces it.
    for (const char key : std::string("abacabXXa")) {
        const std::size_t cost = key == 'X' ? 99 : 5;
        EXPECT_EQ(cache.get(key, cost, [&] { return (made += key).back(); }), key);
    }
    EXPECT_EQ(made, "abcbXa");
}

} // namespace
} // namespace platform

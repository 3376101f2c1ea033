/*
 * Checks that a date is written in local time with padded fields, and that other characters are
 * copied.
 */
#include "platform/Foundation/Date.hpp"

#include <gtest/gtest.h>

#include <ctime>

namespace platform {
namespace {

TEST(DateFormatter, WritesPaddedFieldsInLocalTime) {
    using namespace std::chrono;
    // POSIX offsets count westwards, so this zone is two hours ahead of UTC.
    setenv("TZ", "EAST-2", 1);
    tzset();
    // The 6999 µs are cut to 006 ms, not rounded to 007.
    const Date date = sys_days(2023y / 12 / 31) + 23h + 4min + 5s + 6999us;
    EXPECT_EQ(DateFormatter("yyyy-MM-dd HH:mm:ss.SSS %d").string(date), "2024-01-01 01:04:05.006 %d");
}

} // namespace
} // namespace platform

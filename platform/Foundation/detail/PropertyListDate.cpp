/*
 * Converts between `Date` and the two date forms of property lists. Both readers reduce their
 * input to a whole second and a fraction, then leave the range check to `dateAt`, which makes it
 * before a conversion to the finer unit of `Date` could overflow. The writer goes the other way
 * and drops the fraction. Input that does not fit gives an empty optional.
 */
#include "platform/Foundation/detail/PropertyListDate.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

using std::chrono::seconds;

/// Nothing when `Date` cannot hold the moment `fraction` after `time`, where `fraction` is at most a second. `Date`
/// holds only the end of its first second, whose start it cannot even name, and the start of its last.
std::optional<Date> dateAt(std::chrono::sys_seconds time, std::chrono::nanoseconds fraction) {
    const auto after = std::chrono::round<Date::duration>(fraction);
    // If `Date` counts 64-bit nanoseconds, it reaches about 9223372036.85 s to either side of
    // 1970. Then `first` is -9223372036, `last` is 9223372036, and the partial second before
    // `first` starts at -9223372037, below the minimum.
    const auto first = std::chrono::ceil<seconds>(Date::min());
    const auto last = std::chrono::floor<seconds>(Date::max());
    if (time < first - seconds(1) || time > last) {
        return std::nullopt;
    }
    if (time < first) {
        const auto next = std::chrono::time_point_cast<Date::duration>(first);
        // Counts back from `first`. With the numbers above, a fraction of 0.5 s gives -0.5 s,
        // which fits, while 0.1 s gives -0.9 s, beyond the 0.85 s there is.
        const auto offset = after - seconds(1);
        return offset < Date::min() - next ? std::nullopt : std::optional(next + offset);
    }
    const auto start = std::chrono::time_point_cast<Date::duration>(time);
    // Compares with the room that is left, because the sum itself could overflow. Earlier seconds
    // need no check: a fraction of at most one second ends no later than `last`.
    if (time == last && after > Date::max() - start) {
        return std::nullopt;
    }
    return start + after;
}

/// The number written with exactly `text.size()` decimal digits.
std::optional<int> digits(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character that is no digit, so it must have reached the end.
    // It also accepts a minus sign, which would let "-5" pass as two digits.
    const bool isPlain = error == std::errc{} && end == text.data() + text.size() && text.front() != '-';
    return isPlain ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<Date> dateFromReferenceSeconds(double value) {
    // Dates lie within about 300 years of 1970, so these seconds are far from the limits of a double's integers.
    constexpr double farOff = 1e12;
    // Refuses NaN and infinities, and keeps the cast to a 64-bit integer below defined.
    if (!std::isfinite(value) || std::abs(value) > farOff) {
        return std::nullopt;
    }
    // Rounding down keeps the fraction from being negative: -0.25 becomes -1 and 0.75 s. The
    // fraction may round up to a full second, as for -1e-10, and `dateAt` allows that.
    const double whole = std::floor(value);
    // Exact: the fraction of a double is a double.
    const auto fraction = std::chrono::nanoseconds(std::llround((value - whole) * 1e9));
    return dateAt(propertyListReferenceDate + seconds(static_cast<std::int64_t>(whole)), fraction);
}

std::optional<Date> dateFromXMLText(std::string_view text) {
    constexpr std::string_view pattern = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    // Compares the separators only; the `d` places are left to `digits`.
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        if (pattern[index] != 'd' && text[index] != pattern[index]) {
            return std::nullopt;
        }
    }
    const auto year = digits(text.substr(0, 4));
    const auto month = digits(text.substr(5, 2));
    const auto day = digits(text.substr(8, 2));
    const auto hour = digits(text.substr(11, 2));
    const auto minute = digits(text.substr(14, 2));
    const auto second = digits(text.substr(17, 2));
    if (!year || !month || !day || !hour || !minute || !second) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                                           std::chrono::day(*day)};
    // Must come before `sys_days`, which would turn 2001-02-29 into 1 March. A leap second,
    // written as 60, is refused.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    const auto time =
        std::chrono::sys_days(date) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) + seconds(*second);
    return dateAt(time, {});
}

std::string xmlTextFromDate(Date date) {
    const auto second = std::max(std::chrono::floor<seconds>(date), std::chrono::ceil<seconds>(Date::min()));
    // Rounding down to the day keeps the time of day from being negative before 1970: one second
    // earlier is 23:59:59 on 1969-12-31.
    const auto day = std::chrono::floor<std::chrono::days>(second);
    const std::chrono::year_month_day calendar(day);
    const std::chrono::hh_mm_ss time(second - day);
    std::array<char, 32> text{};
    const int size = std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02dZ",
                                   static_cast<int>(calendar.year()), static_cast<unsigned>(calendar.month()),
                                   static_cast<unsigned>(calendar.day()), static_cast<int>(time.hours().count()),
                                   static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return {text.data(), static_cast<std::size_t>(size)};
}

} // namespace platform

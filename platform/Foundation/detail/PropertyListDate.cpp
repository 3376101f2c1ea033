#include "platform/Foundation/detail/PropertyListDate.hpp"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

using std::chrono::seconds;

/// Nothing when `Date` cannot hold the second that begins at `time`, with up to a second more.
std::optional<Date> dateAt(std::chrono::sys_seconds time, std::chrono::nanoseconds fraction) {
    const auto earliest = std::chrono::ceil<seconds>(Date::min());
    const auto latest = std::chrono::floor<seconds>(Date::max()) - seconds(1);
    if (time < earliest || time > latest) {
        return std::nullopt;
    }
    return std::chrono::time_point_cast<Date::duration>(time) + std::chrono::round<Date::duration>(fraction);
}

/// The number written with exactly `text.size()` decimal digits.
std::optional<int> digits(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isPlain = error == std::errc{} && end == text.data() + text.size() && text.front() != '-';
    return isPlain ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<Date> dateFromReferenceSeconds(double value) {
    // Dates lie within about 300 years of 1970, so these seconds are far from the limits of a double's integers.
    constexpr double farOff = 1e12;
    if (!std::isfinite(value) || std::abs(value) > farOff) {
        return std::nullopt;
    }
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
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    const auto time =
        std::chrono::sys_days(date) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) + seconds(*second);
    return dateAt(time, {});
}

} // namespace platform

/*
 * Formats a date by walking the pattern from left to right, replacing each known field with its
 * zero-padded number and copying other characters as they are. The fields are worked out once for
 * each call, in the time zone of the process.
 */
#include "platform/Foundation/Date.hpp"

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>

namespace platform {
namespace {

struct Field {
    std::string_view pattern;
    int value;
};

std::array<Field, 7> localFields(Date date) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(date);
    // Rounding down keeps this between 0 and 999 for dates before 1970 too: half a second before
    // the epoch is second -1 and 500 milliseconds.
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(date) - seconds;
    const std::time_t time = seconds.time_since_epoch().count();
    std::tm local{};
    localtime_r(&time, &local);
    return {{{"yyyy", local.tm_year + 1900},
             {"MM", local.tm_mon + 1},
             {"dd", local.tm_mday},
             {"HH", local.tm_hour},
             {"mm", local.tm_min},
             {"ss", local.tm_sec},
             {"SSS", static_cast<int>(milliseconds.count())}}};
}

void appendPadded(std::string& text, const Field& field) {
    const std::string digits = std::to_string(field.value);
    // Pads to the length of the pattern, so 7 for SSS gives "007". The minimum keeps the unsigned
    // subtraction from wrapping when the number is longer, as a five-digit year is; it is then
    // written whole.
    text.append(field.pattern.size() - std::min(field.pattern.size(), digits.size()), '0').append(digits);
}

} // namespace

std::string DateFormatter::string(Date date) const {
    const auto fields = localFields(date);
    std::string text;
    for (std::string_view rest = dateFormat_; !rest.empty();) {
        // Matching is case-sensitive and no pattern begins another, so the order of the fields
        // does not matter. A lone "yy" matches nothing and is copied.
        const auto field =
            std::ranges::find_if(fields, [&](const Field& each) { return rest.starts_with(each.pattern); });
        if (field != fields.end()) {
            appendPadded(text, *field);
            rest.remove_prefix(field->pattern.size());
        } else {
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}

} // namespace platform

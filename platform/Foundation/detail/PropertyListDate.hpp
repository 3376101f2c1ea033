#pragma once

#include "platform/Foundation/Date.hpp"

#include <optional>
#include <string>
#include <string_view>

// Property lists count dates in seconds from the start of 2001, in UTC. The readers give nothing for a date that
// `Date` cannot hold.

namespace platform {

inline constexpr std::chrono::sys_days propertyListReferenceDate = std::chrono::year(2001) / 1 / 1;

/// The binary form's seconds, to the nearest nanosecond.
std::optional<Date> dateFromReferenceSeconds(double value);

/// The XML form, `yyyy-MM-ddTHH:mm:ssZ`, and nothing else.
std::optional<Date> dateFromXMLText(std::string_view text);

/// The XML form of the whole second that the date lies in. `Date` holds only the end of its first second, so a date
/// there is written as the next one, which `dateFromXMLText` reads.
std::string xmlTextFromDate(Date date);

} // namespace platform

#pragma once

#include "platform/Foundation/Value.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// The page's answer to an offering that the host added.
enum class AddOfferingResponse { newSession = 0, adding = 1, duplicate = 2, error = 3 };

/// The text with which the page answers.
std::string_view description(AddOfferingResponse response);

std::optional<AddOfferingResponse> addOfferingResponseFromRawValue(std::int64_t rawValue);

/// Everything but exactly one of those texts is an error.
AddOfferingResponse addOfferingResponseFromResult(const std::optional<Value>& result);

} // namespace vosket

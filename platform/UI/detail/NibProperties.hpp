#pragma once

#include "platform/Foundation/Decoder.hpp"
#include "platform/Foundation/NSBundle.hpp"
#include "platform/UI/UIView.hpp"

#include <span>

namespace platform {

/// Sets the properties that a view's entry in a nib gives. Throws `DecodingError` for a value that is malformed.
void applyNibProperties(UIView& view, const Decoder& entry, const NSBundle& bundle);

/// The position of a text among the names. Throws `DecodingError` for any other value.
std::size_t decodeChoice(const Decoder& value, std::span<const std::string_view> names);

} // namespace platform

#pragma once

#include "platform/Foundation/Decoder.hpp"
#include "sdk/internal/Namespace.hpp"

#include <array>

namespace vosket {

/// A place in the overlay window where the card can stand. Although each has a bit of its own, they are never combined.
enum class VAnchor : std::int64_t {
    none = 0,
    topLeft = 1,
    topCenter = 2,
    topRight = 4,
    centerLeft = 8,
    centerCenter = 16,
    centerRight = 32,
    bottomLeft = 64,
    bottomCenter = 128,
    bottomRight = 256,
};

inline constexpr std::array allAnchors{
    VAnchor::none,         VAnchor::topLeft,     VAnchor::topCenter,  VAnchor::topRight,     VAnchor::centerLeft,
    VAnchor::centerCenter, VAnchor::centerRight, VAnchor::bottomLeft, VAnchor::bottomCenter, VAnchor::bottomRight,
};

/// The case's name, as a theme file writes it.
std::string_view description(VAnchor anchor);

std::optional<VAnchor> anchorWithRawValue(std::int64_t number);
std::optional<VAnchor> anchorWithStringValue(std::string_view name);

} // namespace vosket

/// As the raw value.
template <>
struct platform::Coding<vosket::VAnchor> {
    static vosket::VAnchor decode(const Decoder& decoder);
    static Value encode(vosket::VAnchor anchor);
};

/*
 * Converts anchors to and from their names and numbers. Both lookups search `allAnchors`, and the
 * one by name compares with `description`, so a new case has to be added to the enum, the array
 * and the switch together.
 */
#include "sdk/internal/DataObjects/VAnchor.hpp"

#include "platform/Foundation/Coding.hpp"
#include "platform/Runtime/OptionSet.hpp"

#include <algorithm>

namespace vosket {

std::string_view description(VAnchor anchor) {
    switch (anchor) {
    case VAnchor::topLeft:
        return "topLeft";
    case VAnchor::topCenter:
        return "topCenter";
    case VAnchor::topRight:
        return "topRight";
    case VAnchor::centerLeft:
        return "centerLeft";
    case VAnchor::centerCenter:
        return "centerCenter";
    case VAnchor::centerRight:
        return "centerRight";
    case VAnchor::bottomLeft:
        return "bottomLeft";
    case VAnchor::bottomCenter:
        return "bottomCenter";
    case VAnchor::bottomRight:
        return "bottomRight";
    // Shares the return after the switch with any value outside the enum.
    case VAnchor::none:
        break;
    }
    return "none";
}

// Only an exact value matches: 16 gives `centerCenter`, while 3, the bits of `topLeft` and
// `topCenter` together, gives nothing. 0 gives `none`, which is not the same as no result.
std::optional<VAnchor> anchorWithRawValue(std::int64_t number) {
    const auto* anchor = std::ranges::find(allAnchors, number, rawValue<VAnchor>);
    return anchor != allAnchors.end() ? std::optional(*anchor) : std::nullopt;
}

// The match is exact and case-sensitive, and "none" counts as a valid name.
std::optional<VAnchor> anchorWithStringValue(std::string_view name) {
    const auto* anchor = std::ranges::find(allAnchors, name, description);
    return anchor != allAnchors.end() ? std::optional(*anchor) : std::nullopt;
}

} // namespace vosket

namespace platform {

vosket::VAnchor Coding<vosket::VAnchor>::decode(const Decoder& decoder) {
    const auto number = decoder.decode<std::int64_t>();
    const auto anchor = vosket::anchorWithRawValue(number);
    // `fail` must throw, since the return below dereferences the anchor.
    if (!anchor) {
        decoder.fail(DecodingError::Kind::dataCorrupted, std::to_string(number) + " is no anchor");
    }
    return *anchor;
}

Value Coding<vosket::VAnchor>::encode(vosket::VAnchor anchor) {
    return rawValue(anchor);
}

} // namespace platform

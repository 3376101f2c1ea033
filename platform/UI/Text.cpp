/*
 * Measures a text by laying it out with Pango and rounding the logical size up, so that a frame of
 * that size has room for fractions.
 */
#include "platform/UI/Text.hpp"

#include "platform/UI/detail/TextLayout.hpp"

#include <cmath>

namespace platform {

CGSize Text::measure(std::optional<CGFloat> width) const {
    if (string.empty()) {
        return {};
    }
    PangoRectangle extents{};
    pango_layout_get_extents(layOut(*this, width).get(), nullptr, &extents);
    return {std::ceil(pango_units_to_double(extents.width)), std::ceil(pango_units_to_double(extents.height))};
}

} // namespace platform

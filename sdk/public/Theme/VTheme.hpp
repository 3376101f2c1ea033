#pragma once

#include "sdk/public/Export.hpp"

namespace vosket {

/// The base of the theme and of each of its parts. They never change, so any thread may read them, and they are shared
/// as `std::shared_ptr<const …>`.
///
/// Titles are localised already. Colours are hex text, "#RRGGBB" or "#RRGGBBAA", and images are names in the SDK's
/// bundle; neither is checked until a view uses it.
class VOSKET_EXPORT VTheme {
public:
    virtual ~VTheme() = default;
};

} // namespace vosket

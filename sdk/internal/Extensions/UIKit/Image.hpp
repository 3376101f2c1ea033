#pragma once

#include "platform/UI/UIImage.hpp"
#include "sdk/internal/FrameworkBundle.hpp"

namespace vosket {

/// Nothing when the bundle has no such image.
inline std::optional<UIImage> v_imageCalled(std::string_view name, const NSBundle& bundle = frameworkBundle()) {
    return UIImage::named(name, bundle);
}

} // namespace vosket

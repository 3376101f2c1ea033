#pragma once

#include "platform/UI/UIImage.hpp"
#include "sdk/internal/FrameworkBundle.hpp"

namespace vosket {

/// Nothing when the bundle has no such image.
inline std::optional<UIImage> v_imageCalled(std::string_view name, const NSBundle& bundle = frameworkBundle()) {
    return UIImage::named(name, bundle);
}

/// The same, to be drawn in its view's tint colour.
inline std::optional<UIImage> v_templateImageCalled(std::string_view name) {
    const auto image = v_imageCalled(name);
    return image ? std::optional(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate)) : std::nullopt;
}

} // namespace vosket

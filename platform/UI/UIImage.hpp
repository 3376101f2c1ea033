#pragma once

#include "platform/Foundation/NSBundle.hpp"
#include "platform/UI/Geometry.hpp"

#include <filesystem>
#include <optional>

namespace platform {

/// An SVG or PNG file. The backend decodes it at the size at which it is drawn.
class PLATFORM_EXPORT UIImage {
public:
    /// A template is drawn as its shape in the view's tint colour.
    enum class RenderingMode { automatic = 0, alwaysTemplate = 2 };

    /// "Images/<name>.svg" or "Images/<name>.png" of the bundle. Nothing when there is none or it is malformed.
    /// The name may lead into a folder there, as "icons/heart" does, but not out.
    static std::optional<UIImage> named(std::string_view name, const NSBundle& bundle = NSBundle::main());

    const std::filesystem::path& path() const { return path_; }
    CGSize size() const { return size_; }
    RenderingMode renderingMode() const { return renderingMode_; }

    UIImage withRenderingMode(RenderingMode mode) const;

    bool operator==(const UIImage&) const = default;

private:
    UIImage(std::filesystem::path path, CGSize size);

    std::filesystem::path path_;
    CGSize size_;
    RenderingMode renderingMode_ = RenderingMode::automatic;
};

} // namespace platform

/*
 * Finds a bundle's images by name and remembers the size of each file it has read. A lookup tries
 * the file types in turn, takes the size from one process-wide cache behind a lock, and makes an
 * image only when a size above zero in both directions is known. Code that divides by an image's
 * width or height relies on this.
 */
#include "platform/UI/UIImage.hpp"

#include "platform/Foundation/FileManager.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/Synchronized.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

namespace platform {
namespace {

std::optional<CGSize> readSize(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    if (gdk_pixbuf_get_file_info(path.c_str(), &width, &height) == nullptr || width <= 0 || height <= 0) {
        NSLog("The image " + path.string() + " is malformed");
        return std::nullopt;
    }
    return CGSize{static_cast<CGFloat>(width), static_cast<CGFloat>(height)};
}

/// Views ask for their images in every layout, and a bundle does not change: each file is read once.
std::optional<CGSize> sizeOf(const std::filesystem::path& path) {
    static Immortal<Synchronized<std::map<std::string, std::optional<CGSize>>>> cache;
    const auto sizes = cache->lock();
    const auto [entry, isNew] = sizes->try_emplace(path.string());
    // A failed read stays in the cache as an empty size, so a malformed file is logged once and
    // not tried again.
    if (isNew) {
        entry->second = readSize(path);
    }
    return entry->second;
}

} // namespace

UIImage::UIImage(std::filesystem::path path, CGSize size) : path_(std::move(path)), size_(size) {}

std::optional<UIImage> UIImage::named(std::string_view name, const NSBundle& bundle) {
    const std::filesystem::path relativePath(name);
    // The test is for whole path components: "a..b" passes, "icons/../x" does not.
    if (relativePath.is_absolute() || std::ranges::count(relativePath, "..") > 0) {
        return std::nullopt;
    }
    // The SVG wins when both exist. A malformed SVG falls through to the PNG.
    for (const char* extension : {".svg", ".png"}) {
        auto path = bundle.bundlePath() / "Images" / (std::string(name) + extension);
        if (const auto size = FileManager::fileExists(path) ? sizeOf(path) : std::nullopt) {
            return UIImage(std::move(path), *size);
        }
    }
    return std::nullopt;
}

UIImage UIImage::withRenderingMode(RenderingMode mode) const {
    UIImage image = *this;
    image.renderingMode_ = mode;
    return image;
}

} // namespace platform

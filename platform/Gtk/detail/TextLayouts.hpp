#pragma once

#include "platform/Gtk/detail/RecentCache.hpp"
#include "platform/UI/detail/TextLayout.hpp"

#include <tuple>

namespace platform {

/// The texts that were last drawn, so that a frame shapes only those that are new.
class TextLayouts {
public:
    /// Good until the next call.
    PangoLayout* layout(const Text& text, CGFloat width) {
        const Key key{text.string, text.font.face(), text.font.pointSize(), text.alignment, text.numberOfLines, width};
        return cache_.get(key, 1, [&] { return layOut(text, width); }).get();
    }

private:
    using Key = std::tuple<std::string, std::string, CGFloat, NSTextAlignment, int, CGFloat>;

    static constexpr std::size_t countLimit = 512;

    RecentCache<Key, OwnedObject<PangoLayout>> cache_{countLimit};
};

} // namespace platform

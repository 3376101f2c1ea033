#pragma once

#include "platform/UI/UIColor.hpp"
#include "platform/UI/UIFont.hpp"

namespace platform {

enum class NSTextAlignment { left, center, right };

/// A text and how it is set. What does not fit its lines ends in an ellipsis.
struct PLATFORM_EXPORT Text {
    std::string string;
    UIFont font = UIFont::systemFont(17);
    UIColor color = UIColor::black();
    NSTextAlignment alignment = NSTextAlignment::left;
    /// 0 for as many as it needs.
    int numberOfLines = 1;

    /// Without a width, nothing wraps.
    CGSize measure(std::optional<CGFloat> width = std::nullopt) const;

    bool operator==(const Text&) const = default;
};

} // namespace platform

#pragma once

#include "platform/UI/UIFont.hpp"
#include "sdk/internal/DataObjects/VFontInfo.hpp"

#include <memory>
#include <optional>

namespace vosket {

/// Nothing when there is no font info, or no such font is installed.
inline std::optional<UIFont> v_fontWithFontInfo(const std::shared_ptr<const VFontInfo>& fontInfo) {
    return fontInfo ? UIFont::named(fontInfo->name(), fontInfo->size()) : std::nullopt;
}

} // namespace vosket

/*
 * Describes a font by name and point size, the form in which a theme file stores it.
 */
#pragma once

#include "platform/Foundation/Decoder.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "platform/UI/UIFont.hpp"
#include "sdk/internal/Protocols/Theme/VFontInfoTheme.hpp"

namespace vosket {

class VFontInfo final : public NSObject, public VFontInfoTheme {
public:
    VFontInfo(std::string name, CGFloat size) : name_(std::move(name)), size_(size) {}
    // Turns a resolved font back into its description, which the settings classes use to encode
    // their `titleFont`; a font of 16 points is written with size 16.
    explicit VFontInfo(const UIFont& font) : VFontInfo(font.fontName(), font.pointSize()) {}
    ~VFontInfo() override;

    /// Throws `DecodingError`.
    static std::shared_ptr<const VFontInfo> decode(const Decoder& decoder);
    Value encode() const;

    std::string name() const override { return name_; }
    CGFloat size() const override { return size_; }

private:
    std::string name_;
    CGFloat size_;
};

} // namespace vosket

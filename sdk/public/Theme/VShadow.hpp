#pragma once

#include "platform/UI/UIColor.hpp"
#include "sdk/public/Theme/VUIAttribute.hpp"

namespace vosket {

/// The shadow under a card.
class VOSKET_EXPORT VShadow : public VUIAttribute {
public:
    explicit VShadow(bool active = true, float opacity = 0, platform::CGSize offset = {}, platform::CGFloat radius = 0,
                     platform::UIColor color = platform::UIColor::clear());
    ~VShadow() override;

    /// A value that is no object gives an inactive shadow. A faulty object throws `platform::DecodingError`.
    static std::shared_ptr<const VShadow> decode(const platform::Decoder& decoder);
    platform::Value encode() const override;

    float opacity() const { return opacity_; }
    platform::CGSize offset() const { return offset_; }
    /// Of the blur.
    platform::CGFloat radius() const { return radius_; }
    platform::UIColor color() const { return color_; }

private:
    float opacity_;
    platform::CGSize offset_;
    platform::CGFloat radius_;
    platform::UIColor color_;
};

} // namespace vosket

#pragma once

#include "platform/UI/UIColor.hpp"
#include "sdk/public/Theme/VUIAttribute.hpp"

namespace vosket {

/// The line around a card.
class VOSKET_EXPORT VBorder : public VUIAttribute {
public:
    explicit VBorder(bool active = true, platform::CGFloat width = 0,
                     platform::UIColor color = platform::UIColor::clear());
    ~VBorder() override;

    /// A value that is no object gives an inactive border. A faulty object throws `platform::DecodingError`.
    static std::shared_ptr<const VBorder> decode(const platform::Decoder& decoder);
    platform::Value encode() const override;

    platform::CGFloat width() const { return width_; }
    platform::UIColor color() const { return color_; }

private:
    platform::CGFloat width_;
    platform::UIColor color_;
};

} // namespace vosket

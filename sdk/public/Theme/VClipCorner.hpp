#pragma once

#include "platform/UI/Corners.hpp"
#include "platform/UI/Geometry.hpp"
#include "sdk/public/Theme/VUIAttribute.hpp"

namespace vosket {

/// Which corners of a card are rounded, and by how much.
class VOSKET_EXPORT VClipCorner : public VUIAttribute {
public:
    explicit VClipCorner(bool active = true, platform::CGFloat radius = 0, bool clipTopLeft = true,
                         bool clipTopRight = true, bool clipBottomLeft = true, bool clipBottomRight = true);
    ~VClipCorner() override;

    /// A value that is no object gives inactive corners. An object gives active ones, whatever its "active" says, and
    /// rounds only the corners that it names. A faulty object throws `platform::DecodingError`.
    static std::shared_ptr<const VClipCorner> decode(const platform::Decoder& decoder);
    platform::Value encode() const override;

    platform::UIRectCorner corners() const { return corners_; }
    void setCorners(platform::UIRectCorner corners) { corners_ = corners; }

    platform::CGFloat radius() const { return radius_; }
    void setRadius(platform::CGFloat radius) { radius_ = radius; }

    /// `corners()` as a layer takes them.
    platform::CACornerMask maskedCorners() const;

    bool shouldClipTopLeft() const { return contains(corners_, platform::UIRectCorner::topLeft); }
    bool shouldClipTopRight() const { return contains(corners_, platform::UIRectCorner::topRight); }
    bool shouldClipBottomLeft() const { return contains(corners_, platform::UIRectCorner::bottomLeft); }
    bool shouldClipBottomRight() const { return contains(corners_, platform::UIRectCorner::bottomRight); }

    void setShouldClipTopLeft(bool clip) { setOrRemove(platform::UIRectCorner::topLeft, clip); }
    void setShouldClipTopRight(bool clip) { setOrRemove(platform::UIRectCorner::topRight, clip); }
    void setShouldClipBottomLeft(bool clip) { setOrRemove(platform::UIRectCorner::bottomLeft, clip); }
    void setShouldClipBottomRight(bool clip) { setOrRemove(platform::UIRectCorner::bottomRight, clip); }

private:
    void setOrRemove(platform::UIRectCorner corner, bool clipped);

    platform::UIRectCorner corners_ = platform::UIRectCorner::allCorners;
    platform::CGFloat radius_;
};

} // namespace vosket

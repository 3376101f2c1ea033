#pragma once

#include "platform/UI/UIFont.hpp"
#include "sdk/internal/DataObjects/VAnchor.hpp"
#include "sdk/public/Theme/VBorder.hpp"
#include "sdk/public/Theme/VClipCorner.hpp"
#include "sdk/public/Theme/VShadow.hpp"
#include "sdk/public/Theme/VTheme.hpp"

namespace vosket {

/// The look, size and placement of one face of the card.
class VScreenTheme : public VTheme {
public:
    virtual std::string titleText() const = 0;
    virtual UIFont titleFont() const = 0;
    virtual std::string titleColor() const = 0;

    // An empty image name leaves the face's own icon in place.
    virtual std::string iconImage() const = 0;
    virtual std::string iconColor() const = 0;
    virtual std::string actionImage() const = 0;
    virtual std::string actionColor() const = 0;

    /// Whether the card keeps within the safe area.
    virtual bool shouldAutoComputeSafeArea() const = 0;
    /// The card's size, as fractions of the screen's.
    virtual CGSize contentProportions() const = 0;
    /// The card's least distances from the window's edges.
    virtual UIEdgeInsets contentPadding() const = 0;

    // Never null.
    virtual std::shared_ptr<const VBorder> contentBorder() const = 0;
    virtual std::shared_ptr<const VShadow> contentShadow() const = 0;
    virtual std::shared_ptr<const VClipCorner> contentCorners() const = 0;

    /// Whether the card returns to where it last stood when it is placed again.
    virtual bool shouldSnapToSource() const = 0;
    /// Whether the card moves to the nearest supported anchor when it is dropped.
    virtual bool shouldSnapToAnchor() const = 0;
    virtual std::vector<VAnchor> supportedAnchors() const = 0;
};

} // namespace vosket

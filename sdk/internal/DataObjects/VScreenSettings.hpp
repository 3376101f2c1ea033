/*
 * Holds the look and placement of one screen of the overlay behind the theme interface. The same
 * class serves both the minimised and the maximised face, which differ only in their values. Once
 * constructed, the values are only read, so one object can be shared among several holders.
 */
#pragma once

#include "platform/Foundation/Decoder.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/Protocols/Theme/VScreenTheme.hpp"

namespace vosket {

/// The "minimizedScreen" or the "maximizedScreen" of a theme file.
class VScreenSettings final : public NSObject, public VScreenTheme {
public:
    // Filled by field name in `decode`, where the designators must follow the order of
    // declaration; reordering fields here means reordering them there.
    struct Values {
        std::string titleText;
        // Colours and image names are kept as plain text and are not checked on decoding.
        std::string titleColor;
        std::string iconImage;
        std::string iconColor;
        std::string actionImage;
        std::string actionColor;
        // The switches have defaults, so a field left out of an initialiser is false rather than
        // indeterminate.
        bool shouldAutoComputeSafeArea = false;
        CGSize contentProportions;
        UIEdgeInsets contentPadding;
        // `encode` dereferences this pointer and the next two, so they must be set by then.
        std::shared_ptr<const VBorder> contentBorder;
        std::shared_ptr<const VShadow> contentShadow;
        std::shared_ptr<const VClipCorner> contentCorners;
        bool shouldSnapToSource = false;
        bool shouldSnapToAnchor = false;
        // May be empty, and may hold `none` or the same anchor twice.
        std::vector<VAnchor> supportedAnchors;
        UIFont titleFont;
    };

    explicit VScreenSettings(Values values) : values_(std::move(values)) {}
    ~VScreenSettings() override;

    // The built-in faces, made anew by each call.
    static std::shared_ptr<const VScreenSettings> fallbackMinimized();
    // `decodePart` takes both fallbacks by reference to function, so they must keep this return
    // type and take no arguments.
    static std::shared_ptr<const VScreenSettings> fallbackMaximized();

    /// Throws `DecodingError`.
    static std::shared_ptr<const VScreenSettings> decode(const Decoder& decoder);
    Value encode() const;

    std::string titleText() const override { return values_.titleText; }
    UIFont titleFont() const override { return values_.titleFont; }
    std::string titleColor() const override { return values_.titleColor; }
    std::string iconImage() const override { return values_.iconImage; }
    std::string iconColor() const override { return values_.iconColor; }
    std::string actionImage() const override { return values_.actionImage; }
    std::string actionColor() const override { return values_.actionColor; }
    bool shouldAutoComputeSafeArea() const override { return values_.shouldAutoComputeSafeArea; }
    CGSize contentProportions() const override { return values_.contentProportions; }
    UIEdgeInsets contentPadding() const override { return values_.contentPadding; }
    std::shared_ptr<const VBorder> contentBorder() const override { return values_.contentBorder; }
    std::shared_ptr<const VShadow> contentShadow() const override { return values_.contentShadow; }
    std::shared_ptr<const VClipCorner> contentCorners() const override { return values_.contentCorners; }
    bool shouldSnapToSource() const override { return values_.shouldSnapToSource; }
    bool shouldSnapToAnchor() const override { return values_.shouldSnapToAnchor; }
    // Returns a new vector on each call; keep the result when iterating, as two calls give
    // iterators into different copies.
    std::vector<VAnchor> supportedAnchors() const override { return values_.supportedAnchors; }

private:
    Values values_;
};

} // namespace vosket

#pragma once

#include "sdk/internal/Protocols/Theme/VSDKTheme.hpp"
#include "sdk/internal/Systems/Presentation/Protocols/VPresentationContainerProtocol.hpp"

namespace vosket {

class VCardView;

/// A container that takes its answers, for each mode, from the theme.
class VPresentationFloatingContainerProtocol : public VPresentationContainerProtocol {
public:
    virtual std::shared_ptr<VCardView> containerView() const = 0;
    virtual std::shared_ptr<const VSDKTheme> containerTheme() const = 0;
    virtual CGSize contentSize(ContentMode mode) const = 0;

    /// Fixed: bottom left when minimised, the centre when maximised.
    static VAnchor initialPosition(ContentMode mode);
    bool respectSafeArea(ContentMode mode) const;
    bool shouldSnapToSource(ContentMode mode) const;
    bool shouldSnapToAnchor(ContentMode mode) const;
    std::vector<VAnchor> supportedAnchors(ContentMode mode) const;
    /// When maximised, the insets that centre the card on the screen, whatever the theme says.
    UIEdgeInsets contentPadding(ContentMode mode) const;
    std::shared_ptr<const VBorder> contentBorder(ContentMode mode) const;
    std::shared_ptr<const VShadow> contentShadow(ContentMode mode) const;
    std::shared_ptr<const VClipCorner> contentCorners(ContentMode mode) const;

    VAnchor initialPosition() const override { return initialPosition(containerState()); }
    bool respectSafeArea() const override { return respectSafeArea(containerState()); }
    bool shouldSnapToSource() const override { return shouldSnapToSource(containerState()); }
    bool shouldSnapToAnchor() const override { return shouldSnapToAnchor(containerState()); }
    std::vector<VAnchor> supportedAnchors() const override { return supportedAnchors(containerState()); }
    UIEdgeInsets contentPadding() const override { return contentPadding(containerState()); }
    CGSize contentSize() const override { return contentSize(containerState()); }
    std::shared_ptr<const VBorder> contentBorder() const override { return contentBorder(containerState()); }
    std::shared_ptr<const VShadow> contentShadow() const override { return contentShadow(containerState()); }
    std::shared_ptr<const VClipCorner> contentCorners() const override { return contentCorners(containerState()); }

    void applyContentColor() override;
    void applyContentBorder() override;
    void applyContentShadow() override;
    void clipContentCorners() override;

protected:
    /// The theme's part for the mode, or the built-in one when the theme lacks it.
    std::shared_ptr<const VScreenTheme> screenTheme(ContentMode mode) const;
    static std::shared_ptr<const VScreenTheme> builtInScreenTheme(ContentMode mode);
};

} // namespace vosket

#pragma once

#include "sdk/internal/CustomUI/UIKit/Base/VView.hpp"

namespace vosket {

class VWebView;

/// Holds the web view at its four edges, and takes no touch itself.
class VDisplayView final : public VView {
public:
    using Constraint = std::shared_ptr<NSLayoutConstraint>;

    using VView::VView;
    ~VDisplayView() override;

    const std::shared_ptr<VWebView>& webContent() const { return webContent_; }
    /// Adds and pins the web view. An earlier one is not removed.
    void setWebContent(std::shared_ptr<VWebView> webView);

    // The constraints that size this view within its container.
    const Constraint& displayConstraintHeight() const { return displayConstraintHeight_; }
    void setDisplayConstraintHeight(Constraint constraint) { displayConstraintHeight_ = std::move(constraint); }
    const Constraint& displayConstraintWidth() const { return displayConstraintWidth_; }
    void setDisplayConstraintWidth(Constraint constraint) { displayConstraintWidth_ = std::move(constraint); }

    // The constants of those constraints. A change to zero hides the subviews, and one to any other length shows them.
    // No length deactivates the constraint.
    std::optional<CGFloat> displayHeight() const { return displayHeight_; }
    void setDisplayHeight(std::optional<CGFloat> height);
    std::optional<CGFloat> displayWidth() const { return displayWidth_; }
    void setDisplayWidth(std::optional<CGFloat> width);

    std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event) override;

private:
    void handleDidSet(std::optional<CGFloat> constant, const Constraint& constraint);
    void update(const Constraint& constraint, CGFloat constant);
    void setSubviewsVisibility(bool visible);
    void applyLayout();

    std::shared_ptr<VWebView> webContent_;
    Constraint displayConstraintHeight_;
    std::optional<CGFloat> displayHeight_;
    Constraint displayConstraintWidth_;
    std::optional<CGFloat> displayWidth_;
};

} // namespace vosket

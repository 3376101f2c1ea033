/*
 * Offers the minimise control, its icon and the page's container as views that a nib connects,
 * each reached through an accessor that may return null.
 */
#pragma once

#include "platform/UI/UIControl.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VThemeableContentView.hpp"

namespace vosket {

class VContentView;

/// The large face: the page, and a control that sends "userDidTapMinimize:forEvent:" up the chain.
class VMaximizedContentView final : public VThemeableContentView {
public:
    using VThemeableContentView::VThemeableContentView;
    static Class& staticClass();

    std::shared_ptr<UIImageView> actionIcon() const { return actionIcon_.lock(); }
    std::shared_ptr<UIControl> actionControl() const { return actionControl_.lock(); }
    std::shared_ptr<VContentView> webContainer() const { return webContainer_.lock(); }

    void applyThemeSettings() override;

private:
    void loadNibContent() override;

    // Weak, since the view tree owns these views: an accessor returns null before the nib is
    // loaded or once its view is gone.
    std::weak_ptr<UIImageView> actionIcon_;
    std::weak_ptr<UIControl> actionControl_;
    std::weak_ptr<VContentView> webContainer_;
};

} // namespace vosket

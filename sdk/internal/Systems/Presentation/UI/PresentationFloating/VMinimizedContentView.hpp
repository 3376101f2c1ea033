#pragma once

#include "platform/UI/UILabel.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VThemeableContentView.hpp"

namespace vosket {

/// The small face: a drag handle, an icon and a title. A tap sends "userDidTapMaximize:forEvent:" up the chain.
class VMinimizedContentView final : public VThemeableContentView {
public:
    using VThemeableContentView::VThemeableContentView;
    static Class& staticClass();

    std::shared_ptr<UIImageView> dragIcon() const { return dragIcon_.lock(); }
    std::shared_ptr<UIImageView> stateIcon() const { return stateIcon_.lock(); }
    std::shared_ptr<UILabel> stateLabel() const { return stateLabel_.lock(); }

    void applyThemeSettings() override;

private:
    void loadNibContent() override;

    std::weak_ptr<UIImageView> dragIcon_;
    std::weak_ptr<UIImageView> stateIcon_;
    std::weak_ptr<UILabel> stateLabel_;
};

} // namespace vosket

#pragma once

#include "platform/UI/UIImageView.hpp"
#include "sdk/internal/CustomUI/UIKit/Base/VView.hpp"
#include "sdk/public/Theme/VTheme.hpp"

namespace vosket {

/// A view whose content comes from the nib named after its class, and whose look from a part of the theme.
/// It starts invisible.
class VThemeableView : public VView {
public:
    /// Without a theme, the view stays as its nib has it.
    explicit VThemeableView(CGRect frame = {}) : VView(frame) {}
    VThemeableView(CGSize size, std::shared_ptr<const VTheme> theme) : VView({{}, size}), theme_(std::move(theme)) {}
    /// Inside another nib, it loads no content of its own.
    explicit VThemeableView(const NSCoder& coder) : VView(coder) {}
    ~VThemeableView() override;

    const std::shared_ptr<const VTheme>& theme() const { return theme_; }
    void setTheme(std::shared_ptr<const VTheme> theme) { theme_ = std::move(theme); }

    virtual void applyThemeSettings();
    void awakeFromNib() override;

protected:
    void init() override;
    virtual void loadNibContent();

    /// Connects the outlets and fills this view with the nib's first view. Null unless that is a `Content`.
    template <class Content>
    std::shared_ptr<Content> installNibContent() {
        const auto views = classNib().instantiate(this);
        const auto content = views.empty() ? nullptr : std::dynamic_pointer_cast<Content>(views.front());
        if (content) {
            fillWith(content);
        }
        return content;
    }

    /// Shows the named image as a template in the colour. An empty name leaves the icon as it is.
    static void applyIcon(const std::shared_ptr<UIImageView>& icon, const std::string& imageName,
                          const std::string& hexColor);

private:
    void commonInit();
    void fillWith(const std::shared_ptr<UIView>& content);

    std::shared_ptr<const VTheme> theme_;
};

} // namespace vosket

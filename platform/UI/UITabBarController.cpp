/*
 * Shows one child controller at a time above a row of tab buttons. A tap on a button calls
 * setSelectedIndex, which stores the index and calls showSelection; that marks the view for layout
 * and hands the selected controller to the pager. Each layout matches the buttons to the children
 * and copies titles and selection into them. Until loadView makes the pager, changes reach only
 * the children and the index, and loadView then shows the result.
 */
#include "platform/UI/UITabBarController.hpp"

#include "platform/UI/UIScreen.hpp"
#include "platform/UI/detail/Chrome.hpp"
#include "platform/UI/detail/ChromeButton.hpp"
#include "platform/UI/detail/Pager.hpp"

namespace platform {
namespace {

constexpr CGFloat barHeight = 52;

/// A container without a title goes by its first child's.
std::string tabTitle(const UIViewController& controller) {
    // The search goes down through first children and stops at a title or at a controller without
    // children, which gives an empty string. A title that is set but empty also stops it.
    if (controller.title() || controller.children().empty()) {
        return controller.title().value_or("");
    }
    return tabTitle(*controller.children().front());
}

/// The selected screen above a row of tabs, which it brings up to date at each layout.
class TabsView : public UIView {
public:
    TabsView(std::weak_ptr<UITabBarController> owner, std::shared_ptr<UIView> content)
        : UIView(content->frame()), owner_(std::move(owner)), content_(std::move(content)) {}

    void layoutSubviews() override {
        // With a height of 844 and a bottom inset of 34, the bar starts at 844 - 34 - 52 = 758.
        // The max keeps the content's height from going negative in a very low view.
        const CGFloat barTop = std::max(0.0, bounds().height() - safeAreaInsets().bottom - barHeight);
        content_->setFrame({0, 0, bounds().width(), barTop});
        hairline_->setFrame({0, barTop, bounds().width(), 1});
        if (const auto owner = owner_.lock()) {
            layoutTabs(*owner, barTop);
        }
    }

protected:
    void init() override {
        UIView::init();
        setBackgroundColor(detail::chrome::background);
        hairline_->setBackgroundColor(detail::chrome::hairline);
        addSubview(content_);
        addSubview(hairline_);
    }

private:
    void layoutTabs(const UITabBarController& owner, CGFloat top) {
        const UIViewControllers& screens = owner.children();
        // This must come before the loop, which looks up a button for each child by its index.
        setTabCount(screens.size());
        for (std::size_t index = 0; index < screens.size(); ++index) {
            // Three tabs in a width of 390 get 130 each, at 0, 130 and 260. Inside the loop the
            // count is at least 1, so the division is never by zero.
            const CGFloat width = bounds().width() / static_cast<CGFloat>(screens.size());
            tabs_[index]->setFrame({width * static_cast<CGFloat>(index), top, width, barHeight});
            tabs_[index]->setTitle(tabTitle(*screens[index]));
            tabs_[index]->setMuted(screens[index] != owner.selectedViewController());
        }
    }

    void setTabCount(std::size_t count) {
        // Buttons come and go only at the end, so those that stay still match the index they
        // captured.
        for (; tabs_.size() > count; tabs_.pop_back()) {
            tabs_.back()->removeFromSuperview();
        }
        while (tabs_.size() < count) {
            // The weak owner makes a tap do nothing once the controller is gone.
            const auto select = [owner = owner_, index = tabs_.size()] {
                if (const auto controller = owner.lock()) {
                    controller->setSelectedIndex(index);
                }
            };
            tabs_.push_back(make<detail::ChromeButton>(UIFont::systemFont(14, UIFont::Weight::semibold), select));
            addSubview(tabs_.back());
        }
    }

    std::weak_ptr<UITabBarController> owner_;
    std::shared_ptr<UIView> content_;
    std::shared_ptr<UIView> hairline_ = make<UIView>();
    std::vector<std::shared_ptr<detail::ChromeButton>> tabs_;
};

} // namespace

void UITabBarController::setViewControllers(const UIViewControllers& controllers) {
    setChildren(controllers);
    // The index goes back to 0 even if the controller selected before is among the new ones.
    selectedIndex_ = 0;
    showSelection();
}

std::shared_ptr<UIViewController> UITabBarController::selectedViewController() const {
    // With no children the result is null, and showSelection passes that on to the pager.
    return selectedIndex_ < children().size() ? children()[selectedIndex_] : nullptr;
}

void UITabBarController::setSelectedIndex(std::size_t index) {
    if (index < children().size()) {
        selectedIndex_ = index;
        showSelection();
    }
}

void UITabBarController::loadView() {
    pager_ = make<detail::Pager>(UIScreen::main().bounds(), [](std::shared_ptr<UIViewController> screen) {
        return make<detail::Page>(std::move(screen));
    });
    // The view gets a weak pointer to the controller, because the controller holds the view and a
    // strong one would keep both alive.
    setView(make<TabsView>(weak(this), pager_));
    // Shows a selection made before the view was loaded, when showSelection had no pager to give
    // it to.
    showSelection();
}

void UITabBarController::forwardAppearance(Appearance appearance, bool animated) {
    if (pager_) {
        pager_->setContainerAppearance(appearance, animated);
    }
}

void UITabBarController::showSelection() {
    if (pager_) {
        // The pager changes only the screen; the layout is what renews the tabs' titles and muted
        // state.
        view()->setNeedsLayout();
        pager_->show(selectedViewController(), detail::Pager::Slide::none);
    }
}

} // namespace platform

#include "platform/UI/detail/NavigationPage.hpp"

#include "platform/UI/UINavigationController.hpp"
#include "platform/UI/detail/Chrome.hpp"
#include "platform/UI/detail/ChromeButton.hpp"

namespace platform::detail {
namespace {

constexpr CGFloat barHeight = 52;

std::shared_ptr<UIView> makeBackButton(const std::shared_ptr<UIViewController>& controller) {
    auto button = make<ChromeButton>(UIFont::systemFont(34), [screen = std::weak_ptr(controller)] {
        const auto shown = screen.lock();
        if (const auto navigation = shown ? shown->navigationController() : nullptr) {
            navigation->popViewController(true);
        }
    });
    button->setTitle("‹");
    button->setAccessibilityIdentifier("Back");
    return button;
}

/// Its own size, or else its frame's, as far as the area allows.
CGSize fittingSize(const UIView& view, CGSize area) {
    const CGSize intrinsic = view.intrinsicContentSize();
    return {std::min(area.width, intrinsic.width >= 0 ? intrinsic.width : view.frame().width()),
            std::min(area.height, intrinsic.height >= 0 ? intrinsic.height : view.frame().height())};
}

} // namespace

void NavigationPage::init() {
    Page::init();
    titleLabel_->setFont(UIFont::systemFont(17, UIFont::Weight::semibold));
    titleLabel_->setTextColor(chrome::text);
    titleLabel_->setTextAlignment(NSTextAlignment::center);
    backButton_ = makeBackButton(controller());
    hairline_->setBackgroundColor(chrome::hairline);
    bar_->setBackgroundColor(chrome::background);
    bar_->addSubview(titleLabel_);
    bar_->addSubview(backButton_);
    bar_->addSubview(hairline_);
    addSubview(bar_);
}

CGFloat NavigationPage::barBottom() const {
    return safeAreaInsets().top + barHeight;
}

CGRect NavigationPage::contentFrame() const {
    return {0, barBottom(), bounds().width(), std::max(0.0, bounds().height() - barBottom())};
}

void NavigationPage::layoutSubviews() {
    Page::layoutSubviews();
    const CGFloat width = bounds().width();
    const CGFloat top = barBottom() - barHeight;
    bar_->setFrame({0, 0, width, barBottom()});
    hairline_->setFrame({0, barBottom() - 1, width, 1});
    // A little higher than the title, because the chevron sits low in its line.
    backButton_->setFrame({safeAreaInsets().left, top, barHeight, barHeight - 6});
    if (const auto navigation = controller()->navigationController()) {
        backButton_->setHidden(navigation->viewControllers().front() == controller());
    }
    const CGFloat margin = backButton_->frame().maxX();
    layoutTitle({margin, top, std::max(0.0, width - 2 * margin), barHeight});
}

void NavigationPage::layoutTitle(const CGRect& area) {
    const UIViewController& screen = *controller();
    const UINavigationItem& item = screen.navigationItem();
    if (titleView_ != item.titleView) {
        if (const auto previous = std::exchange(titleView_, item.titleView)) {
            previous->removeFromSuperview();
        }
        if (titleView_) {
            bar_->addSubview(titleView_);
        }
    }
    titleLabel_->setText(item.title ? item.title : screen.title());
    titleLabel_->setHidden(titleView_ != nullptr);
    titleLabel_->setFrame(area);
    if (titleView_) {
        const CGSize size = fittingSize(*titleView_, area.size);
        titleView_->setFrame({{area.midX() - size.width / 2, area.midY() - size.height / 2}, size});
    }
}

} // namespace platform::detail

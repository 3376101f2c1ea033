/*
 * Makes the views that the shop's screens share, with their fonts, colours and constraints. The
 * functions that add a view put it into its superview before they constrain it, because the
 * pinning helpers read the superview from the view itself. A screen with a main button adds that
 * button first, then the scrolling area that ends above it, and fills the view it gets back.
 */
#include "example/Style.hpp"

#include "platform/UI/UIScrollView.hpp"

namespace shop {
namespace {

/// Dims while it is pressed.
class MainButton final : public UIButton {
protected:
    // Runs on each change of state, so the button returns to full strength when the press ends or
    // is cancelled.
    void stateDidChange() override {
        UIButton::stateDidChange();
        setAlpha(isHighlighted() ? 0.8 : 1);
    }
};

/// Tells the scroll view that it lies in how large it is.
class ScrollingContent final : public UIView {
public:
    // The content's size is known only after layout, so it is passed on from here. Without this
    // the scroll view would not learn how far it can scroll. In any other superview the cast gives
    // null and nothing happens.
    void layoutSubviews() override {
        if (const auto scrollView = std::dynamic_pointer_cast<UIScrollView>(superview())) {
            scrollView->setContentSize(bounds().size);
        }
    }
};

} // namespace

std::shared_ptr<UILabel> makeLabel(std::string text, CGFloat size, UIFont::Weight weight, UIColor color) {
    auto label = make<UILabel>();
    label->setText(std::move(text));
    label->setFont(UIFont::systemFont(size, weight));
    label->setTextColor(color);
    return label;
}

std::shared_ptr<UILabel> makeNote(std::string text, CGFloat size) {
    return makeLabel(std::move(text), size, UIFont::Weight::regular, colors::faintInk);
}

std::shared_ptr<UIView> makeCard() {
    auto card = make<UIView>();
    card->setBackgroundColor(UIColor::white());
    card->layer().setCornerRadius(20);
    card->layer().setBorderWidth(1);
    card->layer().setBorderColor(colors::rule);
    return card;
}

// The backdrop colour shows wherever the illustration is transparent. The image is looked up by
// the product's identifier, so the two names must match.
std::shared_ptr<UIView> makePicture(const Product& product, CGFloat cornerRadius) {
    auto picture = make<UIView>();
    picture->setBackgroundColor(product.backdrop);
    picture->layer().setCornerRadius(cornerRadius);
    const auto illustration = add(*picture, make<UIImageView>());
    illustration->setImage(UIImage::named(product.identifier));
    pinEdges(*illustration);
    return picture;
}

std::shared_ptr<UIButton> addMainButton(UIView& screen, std::string title, std::function<void()> action) {
    auto button = add(screen, make<MainButton>());
    button->setTitle(std::move(title));
    button->setTitleColor(UIColor::white());
    button->titleLabel().setFont(UIFont::systemFont(17, UIFont::Weight::semibold));
    button->setBackgroundColor(colors::accent);
    button->layer().setCornerRadius(16);
    // Fires when the press is released inside the button, so sliding off it before letting go
    // cancels the action.
    button->addAction(UIControlEvents::touchUpInside, std::move(action));
    pinSides(*button, margin);
    // On a screen 800 high the button reaches from 730 to 784.
    NSLayoutConstraint::activate({
        button->heightAnchor().equalTo(54),
        button->bottomAnchor().equalTo(screen.bottomAnchor(), -margin),
    });
    return button;
}

std::shared_ptr<UIView> addSaveButton(UIView& superview, std::weak_ptr<vosket::VosketButtonDelegate> delegate) {
    // The empty frame is only a start: the size is set by the constraints below, and the caller
    // has to add the position.
    auto button = add(superview, vosket::VosketSDK::generateVosketButton({}, std::move(delegate)));
    NSLayoutConstraint::activate({button->widthAnchor().equalTo(86), button->heightAnchor().equalTo(36)});
    return button;
}

// The content is pinned at its top and sides but not at its bottom. Its height has to come from
// what the caller puts in, and may well exceed the scroll view's.
std::shared_ptr<UIView> addScrollingContent(UIView& screen, UIButton& mainButton) {
    const auto scrollView = add(screen, make<UIScrollView>());
    auto content = add(*scrollView, make<ScrollingContent>());
    pinSides(*scrollView, 0);
    // In a scroll view 400 wide the content is 368 wide, so there is nothing to scroll sideways.
    pinSides(*content, margin);
    NSLayoutConstraint::activate({
        scrollView->topAnchor().equalTo(screen.topAnchor()),
        scrollView->bottomAnchor().equalTo(mainButton.topAnchor(), -8),
        content->topAnchor().equalTo(scrollView->topAnchor()),
    });
    return content;
}

// The view must already have a superview, which is dereferenced here. The trailing inset is
// negated because offsets count towards the trailing side: 16 in a superview 400 wide gives 16 to
// 384.
void pinSides(UIView& view, CGFloat inset) {
    NSLayoutConstraint::activate({
        view.leadingAnchor().equalTo(view.superview()->leadingAnchor(), inset),
        view.trailingAnchor().equalTo(view.superview()->trailingAnchor(), -inset),
    });
}

// Fixes all four edges, and so the view's size as well. As with the sides, the far edges take
// negative offsets to move inwards, and the view must have been added first.
void pinEdges(UIView& view, UIEdgeInsets insets) {
    const auto superview = view.superview();
    NSLayoutConstraint::activate({
        view.topAnchor().equalTo(superview->topAnchor(), insets.top),
        view.leadingAnchor().equalTo(superview->leadingAnchor(), insets.left),
        view.bottomAnchor().equalTo(superview->bottomAnchor(), -insets.bottom),
        view.trailingAnchor().equalTo(superview->trailingAnchor(), -insets.right),
    });
}

} // namespace shop

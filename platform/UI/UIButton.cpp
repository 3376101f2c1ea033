/*
 * Keeps titles, colours and images by control state and shows those of the current state in one
 * label and one image view. Each setter and each state change goes through showState, which picks
 * the values. Layout then places image and title next to each other from their natural sizes, the
 * same sizes that make up the button's own.
 */
#include "platform/UI/UIButton.hpp"

#include "platform/Foundation/NSCoder.hpp"
#include "platform/Runtime/ClassBuilder.hpp"

#include <cmath>

namespace platform {
namespace {

constexpr CGSize margin{12, 8};
constexpr CGFloat spacing = 6;
constexpr CGFloat dimmedAlpha = 0.5;

template <class T>
std::optional<T> valueForState(const std::map<UIControlState, std::optional<T>>& values, UIControlState state) {
    // Tries the exact state, then the state without the highlight, then normal. A pressed,
    // selected button looks under 5, 4 and 0. An entry that holds nothing counts as missing, so
    // setting nullopt brings the fallback back.
    for (const auto candidate : {state, without(state, UIControlState::highlighted), UIControlState::normal}) {
        if (const auto entry = values.find(candidate); entry != values.end() && entry->second) {
            return entry->second;
        }
    }
    return std::nullopt;
}

CGSize sizeOf(const UIImageView& view) {
    return view.image() ? view.image()->size() : CGSize{};
}

CGFloat gapBetween(CGSize image, CGSize title) {
    return image.width > 0 && title.width > 0 ? spacing : 0;
}

} // namespace

UIButton::UIButton(CGRect frame) : UIControl(frame) {}

UIButton::UIButton(const NSCoder& coder) : UIControl(coder) {}

Class& UIButton::staticClass() {
    static Class& cls = ClassBuilder<UIButton, UIControl>().initializer<NSCoder>("initWithCoder:").build();
    return cls;
}

void UIButton::init() {
    UIControl::init();
    titleLabel_->setTextAlignment(NSTextAlignment::center);
    // Qualified, so these calls go to UIControl's addSubview even where a subclass has its own.
    UIControl::addSubview(imageView_);
    UIControl::addSubview(titleLabel_);
}

void UIButton::setTitle(std::optional<std::string> title, UIControlState state) {
    titles_[state] = std::move(title);
    showState();
}

void UIButton::setTitleColor(std::optional<UIColor> color, UIControlState state) {
    titleColors_[state] = color;
    showState();
}

void UIButton::setImage(std::optional<UIImage> image, UIControlState state) {
    images_[state] = std::move(image);
    showState();
}

void UIButton::stateDidChange() {
    UIControl::stateDidChange();
    showState();
}

/// A state that has no title colour of its own shows that the button is pressed or disabled by dimming the content.
void UIButton::showState() {
    titleLabel_->setText(valueForState(titles_, state()));
    titleLabel_->setTextColor(valueForState(titleColors_, state()).value_or(tintColor()));
    imageView_->setImage(valueForState(images_, state()));
    // Only a colour set for exactly this state prevents dimming; the fallbacks do not count. The
    // lookup may add an empty entry, which valueForState skips.
    const bool isDimmed = (isHighlighted() || !isEnabled()) && !titleColors_[state()];
    titleLabel_->setAlpha(isDimmed ? dimmedAlpha : 1);
    imageView_->setAlpha(isDimmed ? dimmedAlpha : 1);
}

CGSize UIButton::intrinsicContentSize() const {
    const CGSize image = sizeOf(*imageView_);
    const CGSize title = titleLabel_->intrinsicContentSize();
    // An image of 20 by 20 and a title of 60 by 18 give 20 + 6 + 60 + 24 = 110 by 20 + 16 = 36.
    return {image.width + gapBetween(image, title) + title.width + 2 * margin.width,
            std::max(image.height, title.height) + 2 * margin.height};
}

void UIButton::layoutSubviews() {
    UIControl::layoutSubviews();
    // Picks up the current tint colour, which may have changed without a change of state.
    showState();
    const CGRect area = bounds();
    const CGSize image = sizeOf(*imageView_);
    const CGSize title = titleLabel_->intrinsicContentSize();
    const CGFloat gap = gapBetween(image, title);
    const CGFloat imageWidth = std::min(image.width, area.width());
    const CGFloat imageHeight = std::min(image.height, area.height());
    // The image gets its room first and the title what is left. In a width of 100, an image of 20
    // and a title of 40 start at 17 and 43; a title of 100 is cut to 74 and the content starts at
    // 0.
    const CGFloat titleWidth = std::min(title.width, std::max(area.width() - imageWidth - gap, 0.0));
    const CGFloat left = std::round(std::max(area.midX() - (imageWidth + gap + titleWidth) / 2, area.minX()));
    imageView_->setFrame({left, std::round(area.midY() - imageHeight / 2), imageWidth, imageHeight});
    titleLabel_->setFrame({left + imageWidth + gap, area.minY(), titleWidth, area.height()});
}

void UIButton::subviewDidChangeIntrinsicSize() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

} // namespace platform

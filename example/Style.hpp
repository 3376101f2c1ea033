#pragma once

#include "example/Product.hpp"
#include "platform/UI/UIButton.hpp"

#include <VosketMobileSDK.hpp>

namespace shop {

namespace colors {

inline constexpr UIColor paper = UIColor::rgb(0xF7F5F1);
inline constexpr UIColor ink = UIColor::rgb(0x1F2A2A);
inline constexpr UIColor faintInk = UIColor::rgb(0x6C7574);
inline constexpr UIColor rule = UIColor::rgb(0xE9E5DE);
inline constexpr UIColor accent = UIColor::rgb(0x1F6B5C);

} // namespace colors

/// Between a screen's edges and its content, and between cards.
inline constexpr CGFloat margin = 16;

std::shared_ptr<UILabel> makeLabel(std::string text, CGFloat size, UIFont::Weight weight, UIColor color = colors::ink);

/// A faint label for what matters less.
std::shared_ptr<UILabel> makeNote(std::string text, CGFloat size = 13);

/// A white, rounded box.
std::shared_ptr<UIView> makeCard();

/// The product's illustration on its backdrop.
std::shared_ptr<UIView> makePicture(const Product& product, CGFloat cornerRadius);

/// Adds a screen's main button along its bottom edge.
std::shared_ptr<UIButton> addMainButton(UIView& screen, std::string title, std::function<void()> action);

/// Adds the SDK's button, for constraints to place. It stays invisible until the content page is ready.
std::shared_ptr<UIView> addSaveButton(UIView& superview, std::weak_ptr<vosket::VosketButtonDelegate> delegate);

/// Adds an area that scrolls, from the screen's top down to its main button, and answers the view to fill.
/// Constraints must give that view its height.
std::shared_ptr<UIView> addScrollingContent(UIView& screen, UIButton& mainButton);

/// Adds a subview that constraints will place.
template <std::derived_from<UIView> View>
std::shared_ptr<View> add(UIView& superview, std::shared_ptr<View> view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    superview.addSubview(view);
    return view;
}

// Each keeps a view's edges at a distance inside those of its superview.
void pinSides(UIView& view, CGFloat inset);
void pinEdges(UIView& view, UIEdgeInsets insets = {});

} // namespace shop

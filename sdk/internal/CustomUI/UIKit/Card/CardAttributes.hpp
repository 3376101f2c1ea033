/*
 * Copies border, shadow and corner settings from a theme into a card. The overloads share one
 * name, so the attribute's type picks the right one, and each touches only its own group of
 * settings.
 */
#pragma once

#include "sdk/public/Theme/VBorder.hpp"
#include "sdk/public/Theme/VClipCorner.hpp"
#include "sdk/public/Theme/VShadow.hpp"
#include "sdk/public/UI/CardAppearance.hpp"

namespace vosket {

// Each copies a theme's attribute, its switch included, into a card's settings.

inline void applyAttribute(CardAppearance& card, const VBorder& border) {
    card.setIsBorderEnabled(border.active());
    card.setBorderWidth(border.width());
    card.setBorderColor(border.color());
}

// An inactive shadow still overwrites the opacity, offset, radius and colour the card had before.
inline void applyAttribute(CardAppearance& card, const VShadow& shadow) {
    card.setIsShadowEnabled(shadow.active());
    card.setShadowOpacity(shadow.opacity());
    card.setShadowOffset(shadow.offset());
    card.setShadowRadius(shadow.radius());
    card.setShadowColor(shadow.color());
}

inline void applyAttribute(CardAppearance& card, const VClipCorner& corners) {
    card.setIsShapeEnabled(corners.active());
    card.setShapeRadius(corners.radius());
    card.setShapeCorners(corners.corners());
}

} // namespace vosket

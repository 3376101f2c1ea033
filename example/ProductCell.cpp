/*
 * Builds one row of the list: a card goes into the cell, the picture, labels and save button go
 * into the card, and constraints then place them. The views must be added first, since pinning
 * looks up a view's superview.
 */
#include "example/ProductCell.hpp"

#include "example/Style.hpp"

namespace shop {

void ProductCell::init() {
    UITableViewCell::init();
    const auto card = add(*this, makeCard());
    const auto picture = add(*card, makePicture(product_, 13));
    const auto name = add(*card, makeLabel(product_.name, 16, UIFont::Weight::semibold));
    const auto tagline = add(*card, makeNote(product_.tagline));
    const auto price = add(*card, makeLabel(priceText(product_.price), 16, UIFont::Weight::bold, colors::accent));
    const auto save = addSaveButton(*card, delegate_);

    pinEdges(*card, {.top = 6, .left = margin, .bottom = 6, .right = margin});
    // A row of 128, less 6 at the top and bottom, leaves a card of 116, and so 10 above and below
    // the picture of 96. The save button is 36 high and centred 30 above the card's bottom, so it
    // ends 12 above it, the same gap as at its trailing edge.
    NSLayoutConstraint::activate({
        picture->leadingAnchor().equalTo(card->leadingAnchor(), 10),
        picture->centerYAnchor().equalTo(card->centerYAnchor()),
        picture->widthAnchor().equalTo(96),
        picture->heightAnchor().equalTo(96),
        name->topAnchor().equalTo(card->topAnchor(), 16),
        name->leadingAnchor().equalTo(picture->trailingAnchor(), 14),
        name->trailingAnchor().equalTo(card->trailingAnchor(), -12),
        tagline->topAnchor().equalTo(name->bottomAnchor(), 3),
        tagline->leadingAnchor().equalTo(name->leadingAnchor()),
        tagline->trailingAnchor().equalTo(name->trailingAnchor()),
        price->leadingAnchor().equalTo(name->leadingAnchor()),
        price->centerYAnchor().equalTo(card->bottomAnchor(), -30),
        save->trailingAnchor().equalTo(card->trailingAnchor(), -12),
        save->centerYAnchor().equalTo(price->centerYAnchor()),
    });
}

} // namespace shop

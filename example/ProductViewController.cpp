/*
 * Lays out the page of one product: a fixed button for buying at the bottom, and above it a
 * scrolling area with the picture, the save button and the description. The content's height comes
 * from an unbroken chain of constraints from its top to its bottom, which is what lets it scroll.
 * The buy button leads on to the checkout, and the save button asks this controller for the
 * offering.
 */
#include "example/ProductViewController.hpp"

#include "example/CheckoutViewController.hpp"
#include "example/Offerings.hpp"
#include "example/Style.hpp"
#include "platform/UI/UINavigationController.hpp"

namespace shop {
namespace {

// Stacks the texts in a box that has no height of its own: the last label's bottom is tied to the
// box's, so the box grows with the text.
std::shared_ptr<UIView> makeDescription(const Product& product) {
    auto box = make<UIView>();
    const auto name = add(*box, makeLabel(product.name, 26, UIFont::Weight::bold));
    const auto tagline = add(*box, makeNote(product.tagline, 15));
    const auto price = add(*box, makeLabel(priceText(product.price), 22, UIFont::Weight::bold, colors::accent));
    const auto details = add(*box, makeLabel(product.details, 15, UIFont::Weight::regular));
    const auto terms =
        add(*box, makeNote("Free delivery from " + priceText(Order::freeDeliveryFrom) + " · Returns within 30 days"));
    // Zero lifts the limit on lines, so that the long text wraps instead of being cut off.
    details->setNumberOfLines(0);

    for (const auto& label : {name, tagline, price, details, terms}) {
        pinSides(*label, 0);
    }
    NSLayoutConstraint::activate({
        name->topAnchor().equalTo(box->topAnchor()),
        tagline->topAnchor().equalTo(name->bottomAnchor(), 2),
        price->topAnchor().equalTo(tagline->bottomAnchor(), 14),
        details->topAnchor().equalTo(price->bottomAnchor(), 14),
        terms->topAnchor().equalTo(details->bottomAnchor(), 14),
        terms->bottomAnchor().equalTo(box->bottomAnchor()),
    });
    return box;
}

} // namespace

void ProductViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setTitle(product_.name);
    UIView& screen = *view();
    screen.setBackgroundColor(colors::paper);

    // The button comes first because the scrolling area ends at its top edge.
    const auto buy = addMainButton(screen, "Buy now", [this] { showCheckout(); });
    const auto content = addScrollingContent(screen, *buy);
    const auto picture = add(*content, makePicture(product_, 24));
    const auto description = add(*content, makeDescription(product_));
    // Added after the picture, so that it is drawn on top of it, in its upper trailing corner.
    const auto save = addSaveButton(*content, weak(this));

    pinSides(*picture, 0);
    pinSides(*description, 4);
    // The picture takes 52 percent of the screen's height, not of the content's: 416 on a screen
    // 800 high. The last constraint closes the chain and gives the content its height, with a
    // margin below the text.
    NSLayoutConstraint::activate({
        picture->topAnchor().equalTo(content->topAnchor(), margin),
        picture->heightAnchor().constraint(NSLayoutConstraint::Relation::equal, screen.heightAnchor(), 0.52, 0),
        save->trailingAnchor().equalTo(picture->trailingAnchor(), -14),
        save->topAnchor().equalTo(picture->topAnchor(), 14),
        description->topAnchor().equalTo(picture->bottomAnchor(), 22),
        content->bottomAnchor().equalTo(description->bottomAnchor(), margin),
    });
}

std::shared_ptr<vosket::VosketOfferingRequest>
ProductViewController::productOfferingFor(vosket::VosketButton& /*button*/, CGPoint /*point*/) {
    // The whole screen is about one product, so neither the button nor the point matters.
    return offeringOf(product_);
}

void ProductViewController::showCheckout() {
    // The page can replace this screen while its button is held down.
    if (const auto navigation = navigationController()) {
        navigation->pushViewController(make<CheckoutViewController>(product_), true);
    }
}

} // namespace shop

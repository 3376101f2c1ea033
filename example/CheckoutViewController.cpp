/*
 * Builds the checkout screen and keeps its labels in step with a single order. Loading the view
 * creates the cards and labels first and then fills them through `showOrder`. The step buttons
 * change only the quantity and call `showOrder` again, so every sum is worked out afresh from the
 * order. Paying reports the order to the SDK, then shows an alert that leads back to the first
 * screen.
 */
#include "example/CheckoutViewController.hpp"

#include "example/Offerings.hpp"
#include "example/Style.hpp"
#include "platform/UI/UIAlertController.hpp"
#include "platform/UI/UINavigationController.hpp"

namespace shop {
namespace {

using Weight = UIFont::Weight;

// The headline ends at the card's middle and the note starts 3 points below it, so the two lines
// sit around the centre, 38 points down in a card of 76. The labels and the image get no width
// here and rely on their own content.
std::shared_ptr<UIView> makeInfoCard(std::string_view icon, std::string headline, std::string note) {
    auto card = makeCard();
    const auto image = add(*card, make<UIImageView>());
    const auto first = add(*card, makeLabel(std::move(headline), 15, Weight::semibold));
    const auto second = add(*card, makeNote(std::move(note)));
    image->setImage(UIImage::named(icon));
    NSLayoutConstraint::activate({
        card->heightAnchor().equalTo(76),
        image->leadingAnchor().equalTo(card->leadingAnchor(), margin),
        image->centerYAnchor().equalTo(card->centerYAnchor()),
        first->leadingAnchor().equalTo(image->trailingAnchor(), 14),
        first->bottomAnchor().equalTo(card->centerYAnchor()),
        second->leadingAnchor().equalTo(first->leadingAnchor()),
        second->topAnchor().equalTo(first->bottomAnchor(), 3),
    });
    return card;
}

/// Adds a line of the bill, with its centre at `y`, and answers the label for the amount.
std::shared_ptr<UILabel> addSum(UIView& card, std::string title, CGFloat y, CGFloat size, Weight weight) {
    const auto name = add(card, makeLabel(std::move(title), size, weight));
    // The amount stays empty until `showOrder` sets it, so the caller has to keep the answered
    // label. Its trailing offset is negative because it points inwards from the right edge.
    auto amount = add(card, makeLabel("", size, weight));
    NSLayoutConstraint::activate({
        name->leadingAnchor().equalTo(card.leadingAnchor(), margin),
        name->centerYAnchor().equalTo(card.topAnchor(), y),
        amount->trailingAnchor().equalTo(card.trailingAnchor(), -margin),
        amount->centerYAnchor().equalTo(name->centerYAnchor()),
    });
    return amount;
}

} // namespace

void CheckoutViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setTitle("Checkout");
    UIView& screen = *view();
    screen.setBackgroundColor(colors::paper);

    // The action holds the controller by plain pointer, so it must not run once the controller is
    // gone. The button is made first because the scrolling content is laid out against it.
    pay_ = addMainButton(screen, "Pay", [this] { placeOrder(); });
    const auto content = addScrollingContent(screen, *pay_);
    // The lower edge of whatever was placed last. Each card hangs 12 points below it and then
    // becomes the new edge.
    NSLayoutYAxisAnchor above = content->topAnchor();
    // Building these cards also sets the label members that `showOrder` writes to.
    for (const auto& card :
         {makeItemCard(), makeInfoCard("parcel", "12 Orchard Lane, Fairfield", "Arrives in two to three days"),
          makeInfoCard("wallet", "Play money", "Nothing is charged in this shop"), makeSumsCard()}) {
        pinSides(*add(*content, card), 0);
        card->topAnchor().equalTo(above, 12)->setActive(true);
        above = card->bottomAnchor();
    }
    // Closes the chain, so that the cards determine the height of the content. Heights of 116, 76,
    // 76 and 144 with five gaps of 12 make 472 points.
    content->bottomAnchor().equalTo(above, 12)->setActive(true);
    // Must come last, since it writes to labels that exist only once the item and sums cards have
    // been made.
    showOrder();
}

std::shared_ptr<UIView> CheckoutViewController::makeItemCard() {
    auto card = makeCard();
    const auto picture = add(*card, makePicture(order_.product, 13));
    const auto name = add(*card, makeLabel(order_.product.name, 16, Weight::semibold));
    const auto price = add(*card, makeNote(priceText(order_.product.price) + " each"));
    const auto fewer = add(*card, makeStepButton("−", -1));
    const auto more = add(*card, makeStepButton("+", +1));
    // Only the quantity label is kept as a member, as the other texts on this card do not change
    // with the order.
    quantity_ = add(*card, makeLabel("", 16, Weight::semibold));
    quantity_->setTextAlignment(NSTextAlignment::center);

    // The picture's 96 points leave 10 above and below in a card of 116, the same as at its left.
    // The quantity has a fixed width of 40, so the plus button stays in place when the number
    // gains a digit. From the card's left edge, the minus button starts at 120, the quantity at
    // 152 and the plus button at 192.
    NSLayoutConstraint::activate({
        card->heightAnchor().equalTo(116),
        picture->leadingAnchor().equalTo(card->leadingAnchor(), 10),
        picture->centerYAnchor().equalTo(card->centerYAnchor()),
        picture->widthAnchor().equalTo(96),
        picture->heightAnchor().equalTo(96),
        name->topAnchor().equalTo(card->topAnchor(), 16),
        name->leadingAnchor().equalTo(picture->trailingAnchor(), 14),
        price->topAnchor().equalTo(name->bottomAnchor(), 3),
        price->leadingAnchor().equalTo(name->leadingAnchor()),
        fewer->leadingAnchor().equalTo(name->leadingAnchor()),
        fewer->centerYAnchor().equalTo(card->bottomAnchor(), -30),
        quantity_->leadingAnchor().equalTo(fewer->trailingAnchor()),
        quantity_->widthAnchor().equalTo(40),
        quantity_->centerYAnchor().equalTo(fewer->centerYAnchor()),
        more->leadingAnchor().equalTo(quantity_->trailingAnchor()),
        more->centerYAnchor().equalTo(fewer->centerYAnchor()),
    });
    return card;
}

// `step` is the change that one tap makes, -1 or +1 here. It is captured by value because the
// action outlives this call.
std::shared_ptr<UIButton> CheckoutViewController::makeStepButton(std::string title, int step) {
    auto button = make<UIButton>();
    button->setTitle(std::move(title));
    button->setTitleColor(colors::accent);
    button->titleLabel().setFont(UIFont::systemFont(18, Weight::medium));
    button->setBackgroundColor(colors::accent.withAlphaComponent(0.1));
    // Half the side of 32, which makes the button a circle.
    button->layer().setCornerRadius(16);
    button->addAction(UIControlEvents::touchUpInside, [this, step] {
        // Keeps the quantity from 1 to `largestQuantity`. At 1 the minus button computes 0, which
        // is raised to 1 again, so the tap changes nothing and an order is never empty.
        order_.quantity = std::clamp(order_.quantity + step, 1, Order::largestQuantity);
        showOrder();
    });
    NSLayoutConstraint::activate({button->widthAnchor().equalTo(32), button->heightAnchor().equalTo(32)});
    return button;
}

// The numbers given to `addSum` are the centres of the lines, measured from the card's top. The
// rule at 84 runs between Delivery at 58 and Total at 113, so moving a line means checking the
// rule and the fixed height of 144 too.
std::shared_ptr<UIView> CheckoutViewController::makeSumsCard() {
    auto card = makeCard();
    subtotal_ = addSum(*card, "Subtotal", 28, 15, Weight::regular);
    delivery_ = addSum(*card, "Delivery", 58, 15, Weight::regular);
    total_ = addSum(*card, "Total", 113, 18, Weight::bold);

    const auto rule = add(*card, make<UIView>());
    rule->setBackgroundColor(colors::rule);
    // Sets only the left and right edges. The top and the height follow below.
    pinSides(*rule, margin);
    NSLayoutConstraint::activate({
        card->heightAnchor().equalTo(144),
        rule->topAnchor().equalTo(card->topAnchor(), 84),
        rule->heightAnchor().equalTo(1),
    });
    return card;
}

// The one place that turns the order into text, to be called after every change to it. It also
// replaces the plain "Pay" that the button was created with.
void CheckoutViewController::showOrder() {
    quantity_->setText(std::to_string(order_.quantity));
    subtotal_->setText(priceText(order_.subtotal()));
    // A delivery of zero is shown as a word instead of a price.
    delivery_->setText(order_.delivery() > 0 ? priceText(order_.delivery()) : "Free");
    total_->setText(priceText(order_.total()));
    pay_->setTitle("Pay " + priceText(order_.total()));
}

void CheckoutViewController::placeOrder() {
    // Reported before the alert appears, so the report does not depend on how or whether the alert
    // is closed.
    vosket::VosketSDK::report(transactionOf(order_));

    const auto thanks = make<UIAlertController>("Thank you!", "Your order is on its way.");
    // The weak pointer keeps the alert's action from holding the navigation controller alive. If
    // that controller is gone or there was none, the tap does nothing more.
    thanks->addAction({"Keep shopping", [navigation = std::weak_ptr(navigationController())] {
                           if (const auto controller = navigation.lock()) {
                               controller->popToRootViewController(true);
                           }
                       }});
    present(thanks, true);
}

} // namespace shop

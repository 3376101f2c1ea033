/*
 * Declares the checkout screen, which owns one order and the labels that mirror it.
 */
#pragma once

#include "example/Order.hpp"
#include "platform/UI/UIButton.hpp"
#include "platform/UI/UIViewController.hpp"

namespace shop {

/// The order with its sums, and the button that places it.
class CheckoutViewController final : public UIViewController {
public:
    explicit CheckoutViewController(const Product& product) : order_{product} {}

    void viewDidLoad() override;

private:
    std::shared_ptr<UIView> makeItemCard();
    std::shared_ptr<UIButton> makeStepButton(std::string title, int step);
    std::shared_ptr<UIView> makeSumsCard();

    void showOrder();
    void placeOrder();

    // The only state behind the screen. The labels below are written from it and never read back.
    Order order_;
    // This and the pointers below are null until `viewDidLoad` has run, so `showOrder` must not be
    // called earlier.
    std::shared_ptr<UILabel> quantity_;
    std::shared_ptr<UILabel> subtotal_;
    std::shared_ptr<UILabel> delivery_;
    std::shared_ptr<UILabel> total_;
    std::shared_ptr<UIButton> pay_;
};

} // namespace shop

#pragma once

#include "example/Product.hpp"
#include "platform/UI/UIViewController.hpp"

namespace shop {

/// One product, large, with the way to the checkout.
class ProductViewController final : public UIViewController {
public:
    explicit ProductViewController(const Product& product) : product_(product) {}

    void viewDidLoad() override;

private:
    void showCheckout();

    const Product& product_;
};

} // namespace shop

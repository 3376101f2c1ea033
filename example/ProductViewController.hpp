/*
 * Declares the screen for a single product, which also answers its save button with that product's
 * offering.
 */
#pragma once

#include "example/Product.hpp"
#include "platform/UI/UIViewController.hpp"

#include <VosketMobileSDK.hpp>

namespace shop {

/// One product, large, with the way to the checkout.
class ProductViewController final : public UIViewController, public vosket::VosketButtonPointDelegate {
public:
    explicit ProductViewController(const Product& product) : product_(product) {}

    void viewDidLoad() override;

    std::shared_ptr<vosket::VosketOfferingRequest> productOfferingFor(vosket::VosketButton& button,
                                                                      CGPoint point) override;

private:
    void showCheckout();

    // Not a copy, so the product must outlive this screen. Entries of the catalogue do, as they
    // last as long as the process.
    const Product& product_;
};

} // namespace shop

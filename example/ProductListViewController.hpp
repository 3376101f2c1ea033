/*
 * Declares the list screen, which is also the delegate that its cells' save buttons ask for an
 * offering.
 */
#pragma once

#include "example/Product.hpp"
#include "platform/UI/UIViewController.hpp"

#include <VosketMobileSDK.hpp>

namespace shop {

/// The first screen: the whole catalogue.
class ProductListViewController final : public UIViewController, public vosket::VosketButtonRowDelegate {
public:
    void viewDidLoad() override;

    // The row tells which product is meant, so one delegate can serve the buttons of all cells.
    std::shared_ptr<vosket::VosketOfferingRequest> productOfferingForRaw(vosket::VosketButton& button,
                                                                         IndexPath row) override;

private:
    void showProduct(const Product& product);
};

} // namespace shop

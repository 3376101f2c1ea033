#pragma once

#include "example/Product.hpp"
#include "platform/UI/UIViewController.hpp"

namespace shop {

/// The first screen: the whole catalogue.
class ProductListViewController final : public UIViewController {
public:
    void viewDidLoad() override;

private:
    void showProduct(const Product& product);
};

} // namespace shop

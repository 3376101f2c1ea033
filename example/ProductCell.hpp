#pragma once

#include "example/Product.hpp"
#include "platform/UI/UITableView.hpp"

#include <VosketMobileSDK.hpp>

namespace shop {

/// One row of the list: a card with a product's picture, name and price, and the button that saves it.
class ProductCell final : public UITableViewCell {
public:
    static constexpr CGFloat height = 128;

    ProductCell(const Product& product, std::weak_ptr<vosket::VosketButtonDelegate> delegate)
        : product_(product), delegate_(std::move(delegate)) {}

private:
    void init() override;

    const Product& product_;
    std::weak_ptr<vosket::VosketButtonDelegate> delegate_;
};

} // namespace shop

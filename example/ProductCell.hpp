#pragma once

#include "example/Product.hpp"
#include "platform/UI/UITableView.hpp"

namespace shop {

/// One row of the list: a card with a product's picture, name and price.
class ProductCell final : public UITableViewCell {
public:
    static constexpr CGFloat height = 128;

    explicit ProductCell(const Product& product) : product_(product) {}

private:
    void init() override;

    const Product& product_;
};

} // namespace shop

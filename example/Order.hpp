/*
 * Prices one product times a quantity, in whole cents, and adds a delivery fee to small orders.
 */
#pragma once

#include "example/Product.hpp"

namespace shop {

struct Order {
    static constexpr int largestQuantity = 9;
    static constexpr Cents freeDeliveryFrom = 10000;
    static constexpr Cents deliveryFee = 490;

    const Product& product;
    int quantity = 1;

    Cents subtotal() const { return product.price * quantity; }
    // A subtotal of exactly 10000 is already free; one of 8900 pays the fee and totals 9390.
    Cents delivery() const { return subtotal() < freeDeliveryFrom ? deliveryFee : 0; }
    Cents total() const { return subtotal() + delivery(); }
};

} // namespace shop

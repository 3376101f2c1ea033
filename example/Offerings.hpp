#pragma once

#include "example/Order.hpp"

#include <VosketMobileSDK.hpp>

// The shop's data as its content page knows it. The SDK only carries these entries; their names are the page's.

namespace shop {

std::shared_ptr<vosket::VosketOfferingRequest> offeringOf(const Product& product);

std::shared_ptr<vosket::VosketTransactionRequest> transactionOf(const Order& order);

/// Null when the shop does not sell it.
const Product* productOf(const vosket::VosketOfferingResponse& offering);

} // namespace shop

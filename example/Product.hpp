#pragma once

#include "example/Namespace.hpp"
#include "platform/UI/UIColor.hpp"

#include <span>
#include <string>

namespace shop {

using Cents = int;

struct Product {
    /// Also the name of its illustration.
    std::string identifier;
    std::string name;
    std::string tagline;
    std::string details;
    Cents price = 0;
    UIColor backdrop;
};

/// All that the shop sells. The products live as long as the process.
std::span<const Product> catalogue();

/// Such as "$24.50".
std::string priceText(Cents price);

} // namespace shop

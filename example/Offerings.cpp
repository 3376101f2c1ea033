/*
 * Turns the shop's products and orders into the dictionaries that the SDK carries, and finds the
 * product again from a response. An offering takes the product's identifier along in a second
 * dictionary, and `productOf` looks it up there. Both must therefore use the same key, "product".
 */
#include "example/Offerings.hpp"

#include "platform/Foundation/Base64.hpp"
#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSBundle.hpp"

#include <algorithm>
#include <sstream>

namespace shop {
namespace {

// Dividing by 100.0 keeps the cents: 1999 becomes 19.99.
double dollars(Cents amount) {
    return amount / 100.0;
}

/// A real shop would name an address on its server.
std::string pictureURL(const Product& product) {
    // The file is found by identifier, so a product "mug" needs Images/mug.svg in the bundle. The
    // whole picture travels inside the URL, a third larger as Base64.
    const Data picture = FileManager::read(NSBundle::main().bundlePath() / "Images" / (product.identifier + ".svg"));
    return "data:image/svg+xml;base64," + base64EncodedString(picture);
}

// Scales components from 0–1 to 0–255, so 0.5 is written as 127.5. The alpha is left out.
std::string cssColor(UIColor color) {
    std::ostringstream text;
    text << "rgb(" << color.red * 255 << ' ' << color.green * 255 << ' ' << color.blue * 255 << ')';
    return text.str();
}

} // namespace

std::shared_ptr<vosket::VosketOfferingRequest> offeringOf(const Product& product) {
    const Dictionary offering{
        {"id", product.identifier},        {"name", product.name},         {"description", product.tagline},
        {"price", dollars(product.price)}, {"image", pictureURL(product)}, {"color", cssColor(product.backdrop)},
    };
    const Dictionary navigation{{"product", product.identifier}};
    return make<vosket::VosketOfferingRequest>(offering, navigation);
}

std::shared_ptr<vosket::VosketTransactionRequest> transactionOf(const Order& order) {
    return make<vosket::VosketTransactionRequest>(Dictionary{
        {"id", order.product.identifier},
        {"name", order.product.name},
        {"quantity", order.quantity},
        {"total", dollars(order.total())},
    });
}

const Product* productOf(const vosket::VosketOfferingResponse& offering) {
    const std::string* identifier = valueFor(offering.extraAppContent(), "product").asString();
    // An entry that holds no string counts as an unknown product.
    if (identifier == nullptr) {
        return nullptr;
    }
    const auto products = catalogue();
    const auto product = std::ranges::find(products, *identifier, &Product::identifier);
    return product != products.end() ? &*product : nullptr;
}

} // namespace shop

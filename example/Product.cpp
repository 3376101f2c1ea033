/*
 * Holds the shop's fixed range of goods and turns prices into text. The goods are built once, on
 * the first request, and later calls give a view of that same array, so a row number or a
 * reference taken from one call still fits the next. Prices are whole cents, and their text is
 * made with integer arithmetic, so nothing is rounded.
 */
#include "example/Product.hpp"

#include <vector>

namespace shop {

std::span<const Product> catalogue() {
    // Static, because the span points into this vector and would dangle if it died with the call.
    // It is const, so it cannot grow and move its elements.
    static const std::vector<Product> products{
        {"lamp", "Heron Desk Lamp", "Warm light, where you want it",
         "A jointed steel arm on a weighted base, with a shade that turns all the way round. It dims down to a "
         "candle's glow.",
         8900, UIColor::rgb(0xDDE9E4)},
        {"mug", "Dune Mug", "Stoneware, glazed by hand",
         "Thrown on the wheel and dipped twice, so that no two are quite alike. It holds a generous 380 ml and is "
         "happy in the dishwasher.",
         2400, UIColor::rgb(0xFBE6D8)},
        {"chair", "Sunday Armchair", "Wool on solid oak",
         "Deep enough to curl up in, and small enough for the corner by the window. The cover comes off for "
         "cleaning.",
         44900, UIColor::rgb(0xFBF0D2)},
        {"plant", "Rubber Plant", "Comes in its clay pot",
         "Glossy, patient and hard to offend. Give it a bright spot and a drink every other week, and it will "
         "outgrow the shelf.",
         3800, UIColor::rgb(0xE6EFD9)},
        {"headphones", "Hush Headphones", "Forty hours of quiet",
         "Soft cushions, a clear and easy sound, and noise cancelling that makes a train feel like a library. They "
         "fold flat.",
         17900, UIColor::rgb(0xE5E4F6)},
        {"kettle", "Swan Kettle", "For a slow, steady pour",
         "The long spout puts the water exactly where the coffee needs it. Enamelled steel with a walnut handle, for "
         "any kind of hob.",
         6450, UIColor::rgb(0xDDEBF4)},
        {"backpack", "Ramble Backpack", "Waxed canvas, 18 litres",
         "Room for a laptop, a jumper and lunch. It shrugs off the rain and only looks better for the scuffs it "
         "collects.",
         11200, UIColor::rgb(0xF1E8DA)},
        {"clock", "Early Bird Clock", "Silent until it matters",
         "No ticking and no screen: just two brass bells that get you out of bed. One battery lasts for a year.", 3200,
         UIColor::rgb(0xFAE1E0)},
    };
    return products;
}

std::string priceText(Cents price) {
    // 2405 splits into 24 and 5, and the extra zero makes it "$24.05"; 6450 gives "$64.50". Prices
    // must not be negative, as the remainder would then carry a sign of its own.
    const Cents fraction = price % 100;
    return "$" + std::to_string(price / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

} // namespace shop

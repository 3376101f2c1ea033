// Prints the width of a new button's border, which tells the themes apart.

#include "platform/Runtime/Diagnostics.hpp"

#include <VosketMobileSDK.hpp>

int main() {
    const auto button = vosket::VosketSDK::generateVosketButton({0, 0, 100, 36}, {});
    platform::print("host: border " + std::to_string(static_cast<int>(button->borderWidth())));
}

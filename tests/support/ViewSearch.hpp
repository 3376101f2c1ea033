#pragma once

#include "platform/UI/UIView.hpp"

#include <string_view>

namespace support {

/// The view and all below it, parents first and from back to front. Hidden views are included.
std::vector<std::shared_ptr<platform::UIView>> allViews(platform::UIView& root);

/// The first view of that type, or null.
template <class View>
std::shared_ptr<View> findView(platform::UIView& root) {
    for (const auto& view : allViews(root)) {
        if (auto typed = std::dynamic_pointer_cast<View>(view)) {
            return typed;
        }
    }
    return nullptr;
}

/// The first view with that accessibility identifier, or null. The buttons of alerts and tab bars have their titles as
/// identifiers, and a navigation bar's has "Back".
std::shared_ptr<platform::UIView> findView(platform::UIView& root, std::string_view identifier);

platform::CGPoint screenCenter(const platform::UIView& view);

} // namespace support

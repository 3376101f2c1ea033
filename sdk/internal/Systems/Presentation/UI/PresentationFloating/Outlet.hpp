#pragma once

#include "platform/UI/UIView.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// The setter through which a nib connects a view to a field of its owner. A view of another class leaves it empty.
template <class Owner, class View>
auto outlet(std::weak_ptr<View> Owner::*field) {
    return [field](Owner& owner, const std::shared_ptr<UIView>& view) {
        owner.*field = std::dynamic_pointer_cast<View>(view);
    };
}

} // namespace vosket

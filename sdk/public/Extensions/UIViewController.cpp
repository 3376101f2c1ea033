#include "sdk/public/Extensions/UIViewController.hpp"

#include "sdk/internal/Extensions/UIKit/UIViewController.hpp"

namespace vosket {

AreaComputation vosketAreaComputation(const UIViewController& controller) {
    return v_vosketAreaComputation(controller);
}

void setVosketAreaComputation(UIViewController& controller, AreaComputation computation) {
    v_setVosketAreaComputation(controller, std::move(computation));
}

} // namespace vosket

#pragma once

#include "platform/UI/UIViewController.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/public/Extensions/UIViewController.hpp"

namespace vosket {

/// What a navigation or tab-bar controller shows; for any other controller, and an empty one, the controller itself.
std::shared_ptr<UIViewController> v_content(UIViewController& controller);

/// The frontmost screen: down through what is presented, and through navigation and tab-bar controllers.
std::shared_ptr<UIViewController> v_topViewController(UIViewController& controller);

/// The unqualified class name, which the host's screen lists are compared with.
std::string v_screenName(const UIViewController& controller);

std::optional<std::string> v_screenTitle(const UIViewController& controller);

AreaComputation v_vosketAreaComputation(const UIViewController& controller);
void v_setVosketAreaComputation(UIViewController& controller, AreaComputation computation);

} // namespace vosket

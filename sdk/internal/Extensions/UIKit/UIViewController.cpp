#include "sdk/internal/Extensions/UIKit/UIViewController.hpp"

#include "platform/UI/UILabel.hpp"
#include "platform/UI/UINavigationController.hpp"
#include "platform/UI/UITabBarController.hpp"

namespace vosket {
namespace {

int areaComputationKey = 0;

} // namespace

std::shared_ptr<UIViewController> v_content(UIViewController& controller) {
    std::shared_ptr<UIViewController> content;
    if (const auto* navigation = dynamic_cast<const UINavigationController*>(&controller)) {
        content = navigation->visibleViewController();
    } else if (const auto* tabs = dynamic_cast<const UITabBarController*>(&controller)) {
        content = tabs->selectedViewController();
    }
    return content ? content : strong(&controller);
}

std::shared_ptr<UIViewController> v_topViewController(UIViewController& controller) {
    if (const auto presented = controller.presentedViewController()) {
        return v_topViewController(*presented);
    }
    const auto content = v_content(controller);
    return content.get() == &controller ? content : v_topViewController(*content);
}

std::string v_screenName(const UIViewController& controller) {
    return controller.className();
}

std::optional<std::string> v_screenTitle(const UIViewController& controller) {
    const auto& item = controller.navigationItem();
    if (const auto label = std::dynamic_pointer_cast<UILabel>(item.titleView)) {
        return label->text();
    }
    return item.title ? item.title : controller.title();
}

AreaComputation v_vosketAreaComputation(const UIViewController& controller) {
    const auto* computation = controller.associatedObject<AreaComputation>(&areaComputationKey);
    return computation != nullptr ? *computation : nullptr;
}

void v_setVosketAreaComputation(UIViewController& controller, AreaComputation computation) {
    controller.setAssociatedObject(&areaComputationKey, computation ? std::any(std::move(computation)) : std::any());
}

} // namespace vosket

#include "sdk/internal/Extensions/UIKit/UIWindow.hpp"

#include "sdk/internal/Extensions/UIKit/UIViewController.hpp"

#include <algorithm>
#include <span>
#include <string_view>

namespace vosket {
namespace {

constexpr std::string_view systemWindows[] = {"UITextEffectsWindow", "UIRemoteKeyboardWindow"};
constexpr std::string_view frameworkWindows[] = {"VPresentationFloatingContainerWindow", "VPresentationContainerWindow",
                                                 "VPresentationWindow", "VPresentationRootWindow", "VWindow"};

bool isOneOf(const UIWindow& window, std::span<const std::string_view> classNames) {
    return std::ranges::find(classNames, window.className()) != classNames.end();
}

} // namespace

bool v_isSystem(const UIWindow& window) {
    return isOneOf(window, systemWindows);
}

bool v_isFrameworkWindow(const UIWindow& window) {
    return isOneOf(window, frameworkWindows);
}

bool v_isPortrait(const UIWindow& window) {
    return window.bounds().width() < window.bounds().height();
}

bool v_isLandscape(const UIWindow& window) {
    return !v_isPortrait(window);
}

bool v_isEmpty(const UIWindow& window) {
    return window.isHidden() || window.frame().width() < 1 || window.frame().height() < 1;
}

std::shared_ptr<UIViewController> v_topViewController(const UIWindow& window) {
    const auto& root = window.rootViewController();
    return root ? v_topViewController(*root) : nullptr;
}

std::shared_ptr<UINavigationController> v_topNavigationController(const UIWindow& window) {
    const auto top = v_topViewController(window);
    return top ? top->navigationController() : nullptr;
}

std::shared_ptr<UINavigationController> v_rootNavigationController(const UIWindow& window) {
    const auto& root = window.rootViewController();
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(root)) {
        return navigation;
    }
    return root ? root->navigationController() : nullptr;
}

std::optional<CGRect> v_manualDragableArea(const UIWindow& window) {
    const auto top = v_topViewController(window);
    const auto computeArea = top ? vosketAreaComputation(*top) : nullptr;
    return computeArea ? computeArea() : std::nullopt;
}

CGRect v_dragableArea(const UIWindow& window) {
    const auto top = v_topViewController(window);
    const auto view = top ? top->view() : nullptr;
    return view ? view->convertTo(view->safeAreaLayoutFrame(), nullptr) : CGRect::null();
}

} // namespace vosket

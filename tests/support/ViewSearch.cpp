/*
 * Flattens a view tree depth first, searches that list and finds where a view lies on screen.
 */
#include "tests/support/ViewSearch.hpp"

#include "platform/UI/UIWindow.hpp"

#include <algorithm>

namespace support {

using namespace platform;

std::vector<std::shared_ptr<UIView>> allViews(UIView& root) {
    std::vector views{strong(&root)};
    for (const auto& subview : root.subviews()) {
        // A root with children A and B, where A holds C, gives root, A, C, B.
        std::ranges::move(allViews(*subview), std::back_inserter(views));
    }
    return views;
}

std::shared_ptr<UIView> findView(UIView& root, std::string_view identifier) {
    const auto views = allViews(root);
    const auto found = std::ranges::find(views, identifier, &UIView::accessibilityIdentifier);
    return found != views.end() ? *found : nullptr;
}

CGPoint screenCenter(const UIView& view) {
    // A centre at (50, 20) in a window at (100, 200) gives (150, 220).
    const CGPoint center = view.convertTo(CGPoint{view.bounds().midX(), view.bounds().midY()}, nullptr);
    const auto window = view.window();
    return window ? center + window->frame().origin : center;
}

} // namespace support

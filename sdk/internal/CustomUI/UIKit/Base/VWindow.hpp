#pragma once

#include "platform/UI/UIScreen.hpp"
#include "platform/UI/UIWindow.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// The base of the SDK's windows.
class VWindow : public UIWindow {
public:
    using UIWindow::UIWindow;
    ~VWindow() override;

    /// A new, hidden window in the host's active scene, or else in its first; without a scene, one of the screen's
    /// size.
    template <std::derived_from<VWindow> Window = VWindow>
    static std::shared_ptr<Window> v_create() {
        const auto scene = hostScene();
        return scene ? make<Window>(scene) : make<Window>(UIScreen::main().bounds());
    }

private:
    static std::shared_ptr<UIWindowScene> hostScene();
};

} // namespace vosket

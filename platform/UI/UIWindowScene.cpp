#include "platform/UI/UIWindowScene.hpp"

#include "platform/UI/Stage.hpp"
#include "platform/UI/UIWindow.hpp"

namespace platform {

std::vector<std::shared_ptr<UIWindow>> UIWindowScene::windows() const {
    auto windows = Stage::main().windows();
    std::erase_if(windows, [this](const auto& window) { return window->windowScene().get() != this; });
    return windows;
}

} // namespace platform

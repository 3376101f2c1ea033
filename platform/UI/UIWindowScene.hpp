#pragma once

#include "platform/UI/UIScene.hpp"

namespace platform {

class UIWindow;

class PLATFORM_EXPORT UIWindowScene : public UIScene {
public:
    /// From back to front, the hidden ones included.
    std::vector<std::shared_ptr<UIWindow>> windows() const;
};

} // namespace platform

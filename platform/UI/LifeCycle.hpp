#pragma once

#include "platform/UI/HostDelegates.hpp"

namespace platform {

/// Takes the application and its scene through their states, as the backend reports what the desktop does.
/// A step that does not apply in the current state does nothing. Main thread only.
class LifeCycle {
public:
    explicit LifeCycle(HostDelegates delegates);

    /// Launches the application, connects the scene with the links, and brings it to the foreground, inactive.
    void launch(const std::vector<URL>& links);

    void activate();
    void deactivate();
    /// Deactivates first when necessary.
    void enterBackground();
    void disconnect();

    /// A link for the running host.
    void open(const URL& link);

private:
    void attachScene();
    bool isIn(UIScene::ActivationState state) const;
    void enter(UIScene::ActivationState state, const char* notification);

    HostDelegates delegates_;
    std::shared_ptr<UIWindowScene> scene_;
    bool hasLaunched_ = false;
};

} // namespace platform

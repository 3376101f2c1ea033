#pragma once

#include "platform/UI/UIViewController.hpp"

namespace platform {

struct UIAlertAction {
    std::string title;
    /// Runs when the alert has closed.
    std::function<void()> handler;
};

/// A message in a box above a dimmed screen. Each of its actions closes it.
class PLATFORM_EXPORT UIAlertController : public UIViewController {
public:
    UIAlertController(std::string title, std::string message);

    const std::string& message() const { return message_; }
    const std::vector<UIAlertAction>& actions() const { return actions_; }
    /// Before the alert is presented.
    void addAction(UIAlertAction action);

    void loadView() override;

private:
    void choose(const UIAlertAction& action);

    std::string message_;
    std::vector<UIAlertAction> actions_;
};

} // namespace platform

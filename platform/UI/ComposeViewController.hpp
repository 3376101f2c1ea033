#pragma once

#include "platform/Foundation/URL.hpp"
#include "platform/UI/UIViewController.hpp"

namespace platform {

/// Hands a draft to the desktop's handler of a scheme. It shows nothing itself: once presented, it opens the handler
/// and finishes, whereupon its delegate dismisses it.
class PLATFORM_EXPORT ComposeViewController : public UIViewController {
public:
    void setSubject(std::string subject) { subject_ = std::move(subject); }

    void viewDidAppear(bool animated) override;

protected:
    explicit ComposeViewController(std::string scheme);

    static bool hasHandlerFor(const std::string& scheme);
    void setBodyText(std::string body) { body_ = std::move(body); }
    virtual void didFinish(bool handedOver) = 0;

private:
    std::string scheme_;
    std::string subject_;
    std::string body_;
    bool hasOpenedHandler_ = false;
};

} // namespace platform

/*
 * Hands a mail body to the compose base class under the "mailto" scheme, and passes the outcome on
 * to a delegate.
 */
#pragma once

#include "platform/UI/ComposeViewController.hpp"

namespace platform {

class MFMailComposeViewController;

class PLATFORM_EXPORT MFMailComposeViewControllerDelegate {
public:
    virtual ~MFMailComposeViewControllerDelegate() = default;

    virtual void mailComposeControllerDidFinish(MFMailComposeViewController& controller, bool handedOver) = 0;
};

/// Starts a plain-text mail, without recipients, in the desktop's "mailto:" handler.
class PLATFORM_EXPORT MFMailComposeViewController final : public ComposeViewController {
public:
    MFMailComposeViewController() : ComposeViewController("mailto") {}

    static bool canSendMail() { return hasHandlerFor("mailto"); }

    void setMessageBody(std::string_view body);
    // The delegate is held weakly, so the caller must keep it alive. Once it is gone, didFinish
    // tells no one.
    void setMailComposeDelegate(std::weak_ptr<MFMailComposeViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

private:
    void didFinish(bool handedOver) override;

    std::weak_ptr<MFMailComposeViewControllerDelegate> delegate_;
};

} // namespace platform

/*
 * Hands a text to the compose base class under the "sms" scheme, and passes the outcome on to a
 * delegate.
 */
#pragma once

#include "platform/UI/ComposeViewController.hpp"

namespace platform {

class MFMessageComposeViewController;

class PLATFORM_EXPORT MFMessageComposeViewControllerDelegate {
public:
    virtual ~MFMessageComposeViewControllerDelegate() = default;

    virtual void messageComposeViewControllerDidFinish(MFMessageComposeViewController& controller, bool handedOver) = 0;
};

/// Starts a text message, without recipients, in the desktop's "sms:" handler.
class PLATFORM_EXPORT MFMessageComposeViewController final : public ComposeViewController {
public:
    MFMessageComposeViewController() : ComposeViewController("sms") {}

    static bool canSendText() { return hasHandlerFor("sms"); }

    void setBody(std::string body) { setBodyText(std::move(body)); }
    // The caller must keep the delegate alive, since this controller holds it weakly.
    void setMessageComposeDelegate(std::weak_ptr<MFMessageComposeViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

private:
    void didFinish(bool handedOver) override {
        // The lock keeps the delegate alive during the call. If it was never set or is gone, the
        // outcome is dropped.
        if (const auto delegate = delegate_.lock()) {
            delegate->messageComposeViewControllerDidFinish(*this, handedOver);
        }
    }

    std::weak_ptr<MFMessageComposeViewControllerDelegate> delegate_;
};

} // namespace platform

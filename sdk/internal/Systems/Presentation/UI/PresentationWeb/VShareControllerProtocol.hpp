#pragma once

#include "platform/UI/UIViewController.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

class VShareMetadata;

/// The share routes that need the platform's user interface. None of them reports back. Main thread only.
class VShareControllerProtocol {
public:
    virtual ~VShareControllerProtocol() = default;

    /// What presents the routes' screens.
    virtual std::shared_ptr<UIViewController> viewController() const = 0;

    // A share link that is no URL is passed over; one that cannot be opened gives the alert.
    virtual void openExternalSafari(const VShareMetadata& event) = 0;
    virtual void openSafariViewController(const VShareMetadata& event) = 0;

    // Where the desktop has no handler for the draft, the share link is opened instead.
    virtual void composeMail(const VShareMetadata& event) = 0;
    virtual void composeMessage(const VShareMetadata& event) = 0;

    virtual void showSnakbarActionAlert() = 0;
    virtual void showActionNotSupportedAlert() = 0;
};

} // namespace vosket

#pragma once

#include "platform/Foundation/URL.hpp"
#include "sdk/internal/Namespace.hpp"

#include <memory>

namespace platform {
class UIView;
}

namespace vosket {

class VosketContentControllerDelegate;
class VosketOfferingRequest;
class VosketTransactionRequest;

/// How the presentation drives the page. Commands are sent at once, whether or not the page is ready for them.
/// Main thread only, except for `refreshContent`.
class VosketContentControllerProtocol {
public:
    virtual ~VosketContentControllerProtocol() = default;

    virtual bool isWebInspectable() const = 0;
    virtual void setWebInspectable(bool inspectable) = 0;

    virtual std::shared_ptr<VosketContentControllerDelegate> delegate() const = 0;
    virtual void setDelegate(std::weak_ptr<VosketContentControllerDelegate> delegate) = 0;

    /// Puts the page into the container, unless it is in one already, and loads it anew.
    virtual void display(UIView& container) = 0;

    /// Takes the page out of whichever container holds it. It keeps running.
    virtual void remove(UIView& container) = 0;

    /// Loads the page anew. A caller on another thread waits until the main thread has started that.
    virtual void refreshContent() = 0;

    virtual void triggerToggleState() = 0;
    virtual void triggerSaveUserData() = 0;
    /// The delegate gets the page's answer, with a copy of the request.
    virtual void triggerAddOffering(const VosketOfferingRequest& request) = 0;
    virtual void triggerTransaction(const VosketTransactionRequest& request) = 0;
    virtual void triggerUpdateParameters(const URL& url) = 0;
};

} // namespace vosket

#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "platform/UI/UIEvent.hpp"

namespace platform {

/// A link of the chain that touches and actions go up: view, its controller, superview, window, application.
/// Like everything that derives from it, main thread only.
class PLATFORM_EXPORT UIResponder : public NSObject {
public:
    /// Hookable: "init", `std::shared_ptr<UIResponder>()`, which answers the receiver.
    static Class& staticClass();

    virtual std::shared_ptr<UIResponder> nextResponder() const;

    /// Each phase of a touch that began on this view. By default it goes to the next responder.
    virtual void handleTouch(const UITouch& touch);

    /// A wheel or a touchpad asks to scroll by that many points. By default it goes to the next responder.
    virtual void handleScroll(CGSize delta);

protected:
    void init() override;
};

} // namespace platform

#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "platform/Web/WKScriptMessageHandler.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// Stands in for a message handler, which the user content controller would otherwise keep alive.
class VWebViewLeakAvoider final : public NSObject, public WKScriptMessageHandler {
public:
    explicit VWebViewLeakAvoider(std::weak_ptr<WKScriptMessageHandler> delegate) : delegate_(std::move(delegate)) {}
    ~VWebViewLeakAvoider() override;

    void userContentControllerDidReceive(WKUserContentController& controller, const WKScriptMessage& message) override;
    bool readsBody(const WKScriptMessage& message) const override;

private:
    std::weak_ptr<WKScriptMessageHandler> delegate_;
};

} // namespace vosket

#pragma once

#include "platform/Foundation/Value.hpp"
#include "platform/Runtime/Export.hpp"
#include "platform/Web/WKFrameInfo.hpp"

namespace platform {

/// What the page gave to `window.webkit.messageHandlers.<name>.postMessage`, as far as JSON can carry it. The body is
/// read only when it is asked for, so that a message that nobody reads costs next to nothing; a long one that its
/// handler will read is read ahead on a worker before its message reaches the handler. Like any value, one thread at a
/// time.
class PLATFORM_EXPORT WKScriptMessage {
public:
    /// `bodyJSON` as the page's `JSON.stringify` wrote it.
    WKScriptMessage(std::string name, std::string bodyJSON, WKFrameInfo frameInfo);
    /// For an engine that has the body as a value already.
    WKScriptMessage(std::string name, Value body, WKFrameInfo frameInfo);

    const std::string& name() const { return name_; }
    const WKFrameInfo& frameInfo() const { return frameInfo_; }

    /// Read at the first call. Nothing when the text is malformed or nested too deeply.
    const std::optional<Value>& body() const;

private:
    friend class ScriptMessageIntake;

    /// Zero once the body has been read.
    std::size_t unreadBodySize() const { return body_ ? 0 : bodyJSON_.size(); }
    /// Reads the body now, and lets its text go.
    void readBody();

    std::string name_;
    std::string bodyJSON_;
    WKFrameInfo frameInfo_;
    mutable std::optional<std::optional<Value>> body_;
};

} // namespace platform

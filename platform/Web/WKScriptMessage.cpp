/*
 * Holds a message's body as JSON text until it is first asked for, then as the parsed value.
 */
#include "platform/Web/WKScriptMessage.hpp"

#include "platform/Foundation/JSON.hpp"

namespace platform {

WKScriptMessage::WKScriptMessage(std::string name, std::string bodyJSON, WKFrameInfo frameInfo)
    : name_(std::move(name)), bodyJSON_(std::move(bodyJSON)), frameInfo_(std::move(frameInfo)) {}

WKScriptMessage::WKScriptMessage(std::string name, Value body, WKFrameInfo frameInfo)
    : name_(std::move(name)), frameInfo_(std::move(frameInfo)), body_(std::optional(std::move(body))) {}

const std::optional<Value>& WKScriptMessage::body() const {
    // The outer optional says whether the text was read, the inner one whether it parsed, so
    // malformed text is not parsed again.
    if (!body_) {
        body_ = parseScriptJSON(bodyJSON_);
    }
    return *body_;
}

void WKScriptMessage::readBody() {
    body();
    // Only after `body()` has filled the cache, which answers all later calls.
    bodyJSON_ = std::string();
}

} // namespace platform

#include "platform/Gtk/detail/WebKitUserContent.hpp"

#include "platform/Foundation/JSON.hpp"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr const char* privateWorld = "platform";

// A message travels as one text: the handler's name, a line break and the body as JSON. The events go to `performance`,
// which both worlds see and where no listener of the page gets in their way. `document.open()` runs both scripts again.

constexpr const char* relayScript = R"js(
window.relay ??= webkit.messageHandlers.relay;
window.forward ??= ({ detail }) => {
    if (typeof detail === 'string') {
        relay.postMessage(detail);
    }
};
performance.addEventListener('scriptmessage', forward);)js";

/// A function of the handlers' names. It holds on to what it needs before the page can replace it.
constexpr const char* handlersScript = R"js((names => {
    const { CustomEvent, JSON: { stringify } } = window;
    const dispatch = performance.dispatchEvent.bind(performance);
    // UTF-8 cannot carry half of a surrogate pair, which `stringify` writes as an escape.
    const repaired = json => json.includes('\\ud')
        ? json.replace(/\\\\|\\ud[89a-f]../g, escape => (escape.length === 2 ? escape : '\ufffd'))
        : json;
    const handler = name => ({
        postMessage(body) {
            dispatch(new CustomEvent('scriptmessage', { detail: name + '\n' + repaired(stringify(body) ?? 'null') }));
        },
    });
    window.webkit ??= { messageHandlers: Object.fromEntries(names.map(name => [name, handler(name)])) };
}))js";

/// Nothing when the text is malformed or nested too deeply.
std::optional<WKScriptMessage> decodedMessage(std::string_view text) {
    const auto lineBreak = text.rfind('\n');
    auto body = lineBreak != std::string_view::npos ? parseJSON(text.substr(lineBreak + 1)) : std::nullopt;
    if (!body) {
        return std::nullopt;
    }
    return WKScriptMessage{std::string(text.substr(0, lineBreak)), std::move(*body)};
}

std::string patternForHost(const std::string& host) {
    const bool needsBrackets = host.find(':') != std::string::npos && !host.starts_with('[');
    return "https://" + (needsBrackets ? "[" + host + "]" : host) + "/*";
}

} // namespace

WebKitUserContent::WebKitUserContent(std::function<void(const WKScriptMessage&)> receiver)
    : manager_(webkit_user_content_manager_new()) {
    const auto receive = [receiver = std::move(receiver)](JSCValue* text) {
        if (const auto message = decodedMessage(takeString(jsc_value_to_string(text)))) {
            receiver(*message);
        }
    };
    messageReceived_ = SignalConnection(manager(), "script-message-received::relay", receive);
    webkit_user_content_manager_register_script_message_handler(manager(), "relay", privateWorld);
}

void WebKitUserContent::setScripts(const std::vector<WKUserScript>& scripts,
                                   const std::vector<std::string>& handlerNames) {
    webkit_user_content_manager_remove_all_scripts(manager());
    if (!handlerNames.empty()) {
        const std::string names = writeJSON(Array(handlerNames.begin(), handlerNames.end())).value_or("[]");
        add({.source = relayScript, .isForMainFrameOnly = true}, privateWorld);
        add({.source = handlersScript + ("(" + names + ");"), .isForMainFrameOnly = true});
    }
    for (const WKUserScript& script : scripts) {
        add(script);
    }
}

void WebKitUserContent::add(const WKUserScript& script, const char* world) {
    const char* source = script.source.c_str();
    const auto frames =
        script.isForMainFrameOnly ? WEBKIT_USER_CONTENT_INJECT_TOP_FRAME : WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES;
    const auto time = script.injectionTime == WKUserScriptInjectionTime::atDocumentStart
                          ? WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START
                          : WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END;
    const std::string pattern = patternForHost(script.onlyForHost.value_or(""));
    const std::array<const char*, 2> patterns{pattern.c_str(), nullptr};
    const char* const* allowed = script.onlyForHost ? patterns.data() : nullptr;

    const Owned<WebKitUserScript, webkit_user_script_unref> added(
        world != nullptr ? webkit_user_script_new_for_world(source, frames, time, world, allowed, nullptr)
                         : webkit_user_script_new(source, frames, time, allowed, nullptr));
    webkit_user_content_manager_add_script(manager(), added.get());
}

void WebKitUserContent::setScrollEnabled(bool enabled) {
    if (std::exchange(isScrollEnabled_, enabled) == enabled) {
        return;
    }
    if (enabled) {
        webkit_user_content_manager_remove_all_style_sheets(manager());
        return;
    }
    const Owned<WebKitUserStyleSheet, webkit_user_style_sheet_unref> sheet(
        webkit_user_style_sheet_new(":root { overflow: hidden !important; }", WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                    WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr));
    webkit_user_content_manager_add_style_sheet(manager(), sheet.get());
}

} // namespace platform

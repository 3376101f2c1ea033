#include "platform/Gtk/detail/WebKitUserContent.hpp"

#include "platform/Foundation/JSON.hpp"
#include "platform/Gtk/detail/MainFrameWatch.hpp"

#include <array>
#include <utility>

namespace platform {
namespace {

// The page's handlers hand each message to the relay in a DOM event, as one text: the handler's name, a line break and
// the body as JSON, which holds no line break. The events go to `performance`, which both worlds see and where no
// listener of the page gets in their way. `document.open()` runs both scripts again.
//
// The relay sends each crossing with the top document's origin in front, and a line for each name and each body. The
// first message of a task crosses at once, alone, as it would from a page that never returns; those that follow it
// cross together when the task's script has returned. So a flood crosses into the host's main loop in two crossings a
// task, in order, and before the answer to an evaluation that posted it.

constexpr const char* relayScript = R"js(
window.relay ??= webkit.messageHandlers.relay;
window.outbox ??= { messages: [], isOpen: false };
window.send ??= messages => relay.postMessage(location.origin + '\n' + messages.join('\n'));
window.sendRest ??= () => {
    outbox.isOpen = false;
    if (outbox.messages.length > 0) {
        send(outbox.messages.splice(0));
    }
};
window.forward ??= ({ detail }) => {
    const lineBreak = typeof detail === 'string' ? detail.indexOf('\n') : -1;
    if (lineBreak < 1 || detail.includes('\n', lineBreak + 1)) {
        return;
    }
    if (outbox.isOpen) {
        outbox.messages.push(detail);
        return;
    }
    outbox.isOpen = true;
    queueMicrotask(sendRest);
    send([detail]);
};
performance.addEventListener('scriptmessage', forward);)js";

/// A function of the handlers' names. It holds on to what it needs before the page can replace it.
constexpr const char* handlersScript = R"js((names => {
    const { CustomEvent, JSON: { stringify } } = window;
    const dispatch = performance.dispatchEvent.bind(performance);
    const handler = name => ({
        postMessage(body) {
            dispatch(new CustomEvent('scriptmessage', { detail: name + '\n' + (stringify(body) ?? 'null') }));
        },
    });
    window.webkit ??= { messageHandlers: Object.fromEntries(names.map(name => [name, handler(name)])) };
}))js";

// A document that relaxes `document.domain` lets every document that does the same, on any port of a parent domain,
// into its own world: into its handlers and its `performance`. The main frame's document keeps its origin, as a
// document of an origin-keyed agent cluster does, and the assignment does nothing.
constexpr const char* originScript = R"js(Object.defineProperty(Document.prototype, 'domain', {
    get: Object.getOwnPropertyDescriptor(Document.prototype, 'domain').get,
    set() {},
    enumerable: true,
    configurable: false,
});)js";

/// Takes the text up to the next line break, or all that is left.
std::optional<std::string_view> nextLine(std::string_view& text) {
    if (text.data() == nullptr) {
        return std::nullopt;
    }
    const auto lineBreak = text.find('\n');
    const std::string_view line = text.substr(0, lineBreak);
    text = lineBreak != std::string_view::npos ? text.substr(lineBreak + 1) : std::string_view();
    return line;
}

/// The bodies are left as they came, to be read when someone asks.
std::vector<WKScriptMessage> decodedMessages(std::string_view text) {
    std::vector<WKScriptMessage> messages;
    const auto origin = nextLine(text);
    while (true) {
        const auto name = nextLine(text);
        const auto body = nextLine(text);
        if (!name || !body) {
            return messages;
        }
        messages.emplace_back(std::string(*name), std::string(*body),
                              WKFrameInfo{.isMainFrame = true, .securityOrigin = std::string(*origin)});
    }
}

std::string patternForHost(const std::string& host) {
    const bool needsBrackets = host.find(':') != std::string::npos && !host.starts_with('[');
    return "https://" + (needsBrackets ? "[" + host + "]" : host) + "/*";
}

} // namespace

WebKitUserContent::WebKitUserContent(std::function<void(std::vector<WKScriptMessage>)> receiver)
    : manager_(webkit_user_content_manager_new()) {
    const auto receive = [receiver = std::move(receiver)](JSCValue* text) {
        receiver(decodedMessages(takeString(jsc_value_to_string(text))));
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
        add({.source = MainFrameWatch::script(), .isForMainFrameOnly = true}, privateWorld);
        add({.source = originScript, .isForMainFrameOnly = true});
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

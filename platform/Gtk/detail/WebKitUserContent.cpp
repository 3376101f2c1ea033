#include "platform/Gtk/detail/WebKitUserContent.hpp"

#include "platform/Foundation/JSON.hpp"
#include "platform/Foundation/URL.hpp"
#include "platform/Gtk/detail/MainFrameWatch.hpp"

#include <algorithm>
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

/// The engine's allow-list tells schemes and hosts apart, but no ports: a pattern that names one matches nothing.
std::optional<std::string> patternForOrigin(const std::string& origin) {
    const auto url = URL::fromString(origin);
    const auto host = url ? url->host() : std::nullopt;
    if (!host) {
        return std::nullopt;
    }
    const bool needsBrackets = host->find(':') != std::string::npos && !host->starts_with('[');
    return url->scheme() + "://" + (needsBrackets ? "[" + *host + "]" : *host) + "/*";
}

std::string literal(const std::string& text) {
    return writeJSON(Value(text)).value_or("null");
}

/// Only an origin, whatever the engine's pattern lets in, and each script's number once a window: `document.open()`
/// runs the scripts of the document's start again in the same window.
std::string firstDocumentSource(const WKUserScript& script, int number) {
    const std::string origin =
        script.onlyForOrigin ? "if (location.origin !== " + literal(*script.onlyForOrigin) + ") { return; } " : "";
    const std::string id = std::to_string(number);
    return "(() => { " + origin + "const ran = window.ranScripts || (window.ranScripts = new Set()); if (ran.has(" +
           id + ")) { return; } ran.add(" + id + "); webkit.messageHandlers.firstDocumentScriptRan.postMessage(" + id +
           ");\n" + script.source + "\n})();";
}

std::string pageWorldSource(const WKUserScript& script) {
    if (!script.onlyForOrigin) {
        return script.source;
    }
    return "if (location.origin === " + literal(*script.onlyForOrigin) + ") {\n" + script.source + "\n}";
}

} // namespace

WebKitUserContent::WebKitUserContent(std::function<void(std::vector<WKScriptMessage>)> receiver,
                                     std::function<void(const WKUserScript&)> didRunFirstDocumentScript)
    : manager_(webkit_user_content_manager_new()), didRunFirstDocumentScript_(std::move(didRunFirstDocumentScript)) {
    const auto receive = [receiver = std::move(receiver)](JSCValue* text) {
        receiver(decodedMessages(takeString(jsc_value_to_string(text))));
    };
    messageReceived_ = SignalConnection(manager(), "script-message-received::relay", receive);
    webkit_user_content_manager_register_script_message_handler(manager(), "relay", privateWorld);

    // Before the engine answers anything else that the document asks, as its navigations.
    firstDocumentScriptRan_ =
        SignalConnection(manager(), "script-message-received::firstDocumentScriptRan",
                         [this](JSCValue* number) { firstDocumentScriptDidRun(jsc_value_to_int32(number)); });
    webkit_user_content_manager_register_script_message_handler(manager(), "firstDocumentScriptRan", privateWorld);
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
    // A script that is still to run keeps its number, which a document may be telling already.
    std::map<int, FirstDocumentScript> waiting = std::exchange(firstDocumentScripts_, {});
    for (const WKUserScript& script : scripts) {
        if (!script.isForFirstDocumentOnly) {
            add({pageWorldSource(script), script.injectionTime, script.isForMainFrameOnly, script.onlyForOrigin});
            continue;
        }
        const auto known =
            std::ranges::find_if(waiting, [&](const auto& entry) { return entry.second.script == script; });
        const int number = known != waiting.end() ? known->first : nextNumber_++;
        if (known != waiting.end()) {
            waiting.erase(known);
        }
        addForFirstDocument(script, number);
    }
}

void WebKitUserContent::addForFirstDocument(const WKUserScript& script, int number) {
    auto added = add(
        {firstDocumentSource(script, number), script.injectionTime, script.isForMainFrameOnly, script.onlyForOrigin},
        privateWorld);
    firstDocumentScripts_.emplace(number, FirstDocumentScript{script, std::move(added)});
}

void WebKitUserContent::firstDocumentScriptDidRun(int number) {
    const auto ran = firstDocumentScripts_.find(number);
    if (ran == firstDocumentScripts_.end()) {
        return;
    }
    const WKUserScript script = std::move(ran->second.script);
    webkit_user_content_manager_remove_script(manager(), ran->second.added.get());
    firstDocumentScripts_.erase(ran);
    didRunFirstDocumentScript_(script);
}

Owned<WebKitUserScript, webkit_user_script_unref> WebKitUserContent::add(const WKUserScript& script,
                                                                         const char* world) {
    const char* source = script.source.c_str();
    const auto frames =
        script.isForMainFrameOnly ? WEBKIT_USER_CONTENT_INJECT_TOP_FRAME : WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES;
    const auto time = script.injectionTime == WKUserScriptInjectionTime::atDocumentStart
                          ? WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START
                          : WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END;
    // An origin that has no host lets the script into no document.
    const std::string pattern = script.onlyForOrigin ? patternForOrigin(*script.onlyForOrigin).value_or("") : "";
    const std::array<const char*, 2> patterns{pattern.c_str(), nullptr};
    const char* const* allowed = script.onlyForOrigin ? patterns.data() : nullptr;

    Owned<WebKitUserScript, webkit_user_script_unref> added(
        world != nullptr ? webkit_user_script_new_for_world(source, frames, time, world, allowed, nullptr)
                         : webkit_user_script_new(source, frames, time, allowed, nullptr));
    webkit_user_content_manager_add_script(manager(), added.get());
    return added;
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

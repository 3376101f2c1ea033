#include "platform/Gtk/detail/WebKitUserContent.hpp"

#include "platform/Foundation/JSON.hpp"
#include "platform/Foundation/URL.hpp"
#include "platform/Gtk/detail/MainFrameWatch.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace platform {
namespace {

// The page's handlers hand each message to the relay in a DOM event, as one text: the handler's name, a line break and
// the body as JSON, which holds no line break. The events go to `performance`, which both worlds see and where no
// listener of the page gets in their way. `document.open()` runs both scripts again.
//
// The relay sends each crossing with the top document's origin in front, and a line for each name and each body. Of
// its crossings, two at most are on their way, or in the host, at a time, and two only while they hold about a mebibyte
// of text together: the next one goes when the host has answered one, so that what waits, waits in the page. (The page
// learns of an answer only at its next task, so with one alone, a message posted just after another one had crossed
// would wait behind a script that never returns.) A message that
// finds the relay free crosses at once, alone, as it would from a page that never returns; those that come meanwhile
// cross together, up to about a mebibyte of text. So a flood crosses into the host's main loop in few crossings, in
// order. A longer message goes in pieces of its body, none split within a character, each a line with an empty name and
// the piece after a "+"; the message's own line then holds the rest of its body.
//
// A mark is a line with an empty name and the mark's number. Neither can a page make. A mark waits in line only behind
// messages that wait; when none does, all that came before has crossed already, and the script says so.

constexpr const char* relayScript = R"js(
window.relay ??= webkit.messageHandlers.relay;
window.outbox ??= { messages: [], first: 0, crossings: [] };
window.crossingLength ??= 1 << 20;
window.cross ??= () => {
    const { messages, first } = outbox;
    const limit = crossingLength - (outbox.crossings[0] ?? 0);
    let end = first + 1;
    let length = messages[first].length;
    while (end < messages.length && length + 1 + messages[end].length <= limit) {
        length += 1 + messages[end].length;
        ++end;
    }
    const crossing = messages.slice(first, end);
    messages.fill(null, first, end);
    outbox.first = end;
    if (end === messages.length || end > 1024 && 2 * end > messages.length) {
        outbox.messages = messages.slice(end);
        outbox.first = 0;
    }
    outbox.crossings.push(length);
    try {
        relay.postMessage(location.origin + '\n' + crossing.join('\n')).then(crossed, crossed);
    } catch {
        queueMicrotask(crossed);
    }
};
window.mayCross ??= () => outbox.crossings.length === 0 ||
    outbox.crossings.length === 1 && outbox.crossings[0] + outbox.messages[outbox.first].length <= crossingLength;
window.crossed ??= () => {
    outbox.crossings.shift();
    while (outbox.first < outbox.messages.length && mayCross()) {
        cross();
    }
};
window.enqueue ??= line => {
    if (line.length <= crossingLength) {
        outbox.messages.push(line);
    } else {
        const lineBreak = line.indexOf('\n');
        let start = lineBreak + 1;
        while (line.length - start > crossingLength) {
            let end = start + crossingLength;
            const last = line.charCodeAt(end - 1);
            if (last >= 0xD800 && last <= 0xDBFF) {
                --end;
            }
            outbox.messages.push('\n+' + line.slice(start, end));
            start = end;
        }
        outbox.messages.push(line.slice(0, lineBreak + 1) + line.slice(start));
    }
    if (mayCross()) {
        cross();
    }
};
window.forward ??= ({ detail }) => {
    const lineBreak = typeof detail === 'string' ? detail.indexOf('\n') : -1;
    if (lineBreak >= 1 && !detail.includes('\n', lineBreak + 1)) {
        enqueue(detail);
    }
};
window.mark ??= number => {
    if (outbox.first === outbox.messages.length) {
        return false;
    }
    enqueue('\n' + number);
    return true;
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

/// Answers the relay, which then sends what waits. Any answer does, and the relay takes a failure as it takes a value:
/// an empty message is the least that the engine carries, with no value to convert in the host's script context.
CrossingReceipt receiptFor(WebKitScriptMessageReply* reply) {
    return CrossingReceipt([reply = std::shared_ptr<WebKitScriptMessageReply>(webkit_script_message_reply_ref(reply),
                                                                              webkit_script_message_reply_unref)] {
        webkit_script_message_reply_return_error_message(reply.get(), "");
    });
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

WebKitUserContent::WebKitUserContent(std::function<void(Crossing)> receiver,
                                     std::function<void(const WKUserScript&)> didRunFirstDocumentScript)
    : manager_(webkit_user_content_manager_new()), didRunFirstDocumentScript_(std::move(didRunFirstDocumentScript)) {
    const auto receive = [this, receiver = std::move(receiver)](JSCValue* text,
                                                                WebKitScriptMessageReply* reply) -> gboolean {
        CrossingReceipt receipt = receiptFor(reply);
        const Owned<char, g_free> copy(jsc_value_to_string(text));
        receiver(decoded(copy ? std::string_view(copy.get()) : std::string_view(), std::move(receipt)));
        return TRUE;
    };
    messageReceived_ = SignalConnection(manager(), "script-message-with-reply-received::relay", receive);
    webkit_user_content_manager_register_script_message_handler_with_reply(manager(), "relay", privateWorld);

    // Before the engine answers anything else that the document asks, as its navigations.
    firstDocumentScriptRan_ =
        SignalConnection(manager(), "script-message-received::firstDocumentScriptRan",
                         [this](JSCValue* number) { firstDocumentScriptDidRun(jsc_value_to_int32(number)); });
    webkit_user_content_manager_register_script_message_handler(manager(), "firstDocumentScriptRan", privateWorld);
}
// The bodies are left as they came, to be read when someone asks.
WebKitUserContent::Crossing WebKitUserContent::decoded(std::string_view text, CrossingReceipt receipt) {
    Crossing crossing{.parts = {{}}, .receipt = std::move(receipt)};
    const auto origin = nextLine(text);
    while (true) {
        const auto name = nextLine(text);
        const auto body = nextLine(text);
        if (!name || !body) {
            return crossing;
        }
        std::uint64_t mark = 0;
        if (name->empty() && body->starts_with('+')) {
            pieces_.append(body->substr(1));
        } else if (name->empty()) {
            if (std::from_chars(body->data(), body->data() + body->size(), mark).ec == std::errc()) {
                crossing.marks.push_back(mark);
                crossing.parts.emplace_back();
            }
        } else {
            crossing.parts.back().emplace_back(
                std::string(*name), std::exchange(pieces_, {}).append(*body),
                WKFrameInfo{.isMainFrame = true, .securityOrigin = std::string(*origin)});
        }
    }
}

void WebKitUserContent::forgetPieces() {
    pieces_ = {};
}

std::string WebKitUserContent::markingScript(std::uint64_t mark) {
    return "typeof mark === 'function' && mark(" + std::to_string(mark) + ")";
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

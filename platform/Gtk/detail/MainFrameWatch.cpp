#include "platform/Gtk/detail/MainFrameWatch.hpp"

#include "platform/Foundation/JSON.hpp"

namespace platform {
namespace {

constexpr const char* handlerName = "mainframe";

// A capturing listener of the window hears a click before any listener of the page. A message on a channel of its own,
// which the page cannot cancel as it can any timer of the document, arrives after the click's task, and before it the
// engine's request to follow the link, unless a handler prevented it or the engine put the navigation off; it says
// whether the link's navigation started. It can come after the page's timers, and even after the user's next click. So
// both reports name the click by its number, and only the first navigation of the link itself, from a click that
// nobody prevented, is the user's. Only a plain click that the engine itself made counts, and only on a link that leads
// the main frame somewhere. Links to `javascript:` run in the page, and `about:` ones make no request.
//
// The document's own `navigation` hears a navigation of the main frame to another document only when a document of its
// origin started it, not when a frame of another origin did, nor the host. So it stops, before its request, every way
// of that document's to another origin but the user's clicked link itself: a script's, a form's, a refresh, a copy of
// the link that a listener of the click clicks, the link itself clicked again by a script. The engine would send any of
// them before anyone could ask which frame it is for. It also tells the document's own `about:blank`, which the engine
// gives no origin whoever asked for it, from a foreign one. A navigation that the page prevents, or that another one
// cuts short, ends in an error there.
constexpr const char* watchScript = R"js(
window.report ??= value => webkit.messageHandlers.mainframe.postMessage(JSON.stringify(value));
if (!window.watchesMainFrame) {
    window.watchesMainFrame = true;
    let usersLink;
    let clicks = 0;
    const isPlain = event =>
        event.isTrusted && event.button === 0 && !(event.ctrlKey || event.shiftKey || event.altKey || event.metaKey);
    const linkOf = event =>
        event.composedPath().find(node => node instanceof HTMLAnchorElement || node instanceof HTMLAreaElement);
    const leadsTheMainFrame = target => {
        const chosen = target || document.querySelector('base[target]')?.target || '';
        return ['', '_self', '_top', '_parent'].includes(chosen.toLowerCase());
    };
    addEventListener('click', event => {
        const link = isPlain(event) ? linkOf(event) : undefined;
        if (!link || !link.hasAttribute('href') || link.hasAttribute('download') || !leadsTheMainFrame(link.target)) {
            return;
        }
        const uri = link.href;
        if (/^(javascript|about):/i.test(uri)) {
            return;
        }
        const number = ++clicks;
        report({ clicked: uri, number, origin: location.origin });
        const clicked = { link, uri, event, didNavigate: false };
        usersLink = clicked;
        const afterTheClick = new MessageChannel();
        afterTheClick.port1.onmessage = () => {
            if (usersLink === clicked) {
                usersLink = undefined;
            }
            report({ handled: number, prevented: event.defaultPrevented, navigated: clicked.didNavigate });
        };
        afterTheClick.port2.postMessage(null);
    }, true);
    const isUsersLink = event =>
        usersLink !== undefined && !usersLink.didNavigate && !usersLink.event.defaultPrevented &&
        event.sourceElement === usersLink.link && event.destination.url === usersLink.uri;
    window.navigation?.addEventListener('navigate', event => {
        const uri = event.destination.url;
        if (event.destination.sameDocument) {
            return;
        }
        if (/^about:/i.test(uri)) {
            report({ leaving: uri, origin: location.origin });
        } else if (isUsersLink(event)) {
            usersLink.didNavigate = true;
        } else if (event.cancelable && event.navigationType !== 'traverse' && URL.parse(uri)?.origin !== location.origin) {
            event.preventDefault();
            report({ refused: uri, origin: location.origin });
        }
    });
    window.navigation?.addEventListener('navigateerror', () => report({ stayed: location.origin }));
}
report({ started: self.origin });
)js";

const std::string* stringAt(const Dictionary& dictionary, const char* key) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() ? found->second.asString() : nullptr;
}

std::optional<bool> boolAt(const Dictionary& dictionary, const char* key) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() ? found->second.asBool() : std::nullopt;
}

std::optional<std::uint64_t> clickAt(const Dictionary& dictionary, const char* key) {
    const auto found = dictionary.find(key);
    const auto number = found != dictionary.end() ? found->second.asInteger() : std::nullopt;
    return number && *number > 0 ? std::optional<std::uint64_t>(*number) : std::nullopt;
}

} // namespace

MainFrameWatch::MainFrameWatch(WebKitUserContentManager* manager, const char* world,
                               std::function<void(const Report&)> receiver) {
    const auto receive = [receiver = std::move(receiver)](JSCValue* value) {
        if (const auto report = parse(takeString(jsc_value_to_string(value)))) {
            receiver(*report);
        }
    };
    connection_ = SignalConnection(manager, (std::string("script-message-received::") + handlerName).c_str(), receive);
    webkit_user_content_manager_register_script_message_handler(manager, handlerName, world);
}

const char* MainFrameWatch::script() {
    return watchScript;
}

std::optional<MainFrameWatch::Report> MainFrameWatch::parse(std::string_view text) {
    const auto value = parseJSON(text);
    const Dictionary* dictionary = value ? value->asDictionary() : nullptr;
    if (dictionary == nullptr) {
        return std::nullopt;
    }
    if (const auto* origin = stringAt(*dictionary, "started")) {
        return DocumentStarted{*origin};
    }
    const auto* origin = stringAt(*dictionary, "origin");
    const auto number = clickAt(*dictionary, "number");
    if (const auto* uri = stringAt(*dictionary, "clicked"); uri != nullptr && origin != nullptr && number) {
        return LinkClicked{.uri = *uri, .documentOrigin = *origin, .number = *number};
    }
    if (const auto* uri = stringAt(*dictionary, "refused"); uri != nullptr && origin != nullptr) {
        return NavigationStopped{*uri, *origin};
    }
    if (const auto* uri = stringAt(*dictionary, "leaving"); uri != nullptr && origin != nullptr) {
        return DocumentLeaving{*uri, *origin};
    }
    if (stringAt(*dictionary, "stayed") != nullptr) {
        return DocumentStayed{};
    }
    const auto prevented = boolAt(*dictionary, "prevented");
    const auto navigated = boolAt(*dictionary, "navigated");
    if (const auto click = clickAt(*dictionary, "handled"); click && prevented && navigated) {
        return ClickHandled{.click = *click, .wasPrevented = *prevented, .didNavigate = *navigated};
    }
    return std::nullopt;
}

} // namespace platform

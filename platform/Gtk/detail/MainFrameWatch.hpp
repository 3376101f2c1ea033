#pragma once

#include "platform/Gtk/detail/SignalConnection.hpp"

#include <webkit/webkit.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace platform {

/// Sees, from a private script world of the main frame, what the engine cannot say: which document the main frame
/// shows, which link the user's own click or key follows there, and what else of that document would take it to
/// another origin, which it stops. No script of the page and no frame reaches the handler that it reports to.
class MainFrameWatch {
public:
    /// A document begins in the main frame, of this origin as `self.origin` writes it, which for an `about:blank` of
    /// the main frame is "null".
    struct DocumentStarted {
        std::string origin;
    };

    /// The user clicked, or pressed Enter on, a link that the main frame is to follow, in a document of this origin.
    /// The page's handlers have not seen the click yet.
    struct LinkClicked {
        std::string uri;
        std::string documentOrigin;
        /// Counts the clicks of the document, from 1.
        std::uint64_t number = 0;
    };

    /// The page's handlers are done with that click. The engine has asked to follow it by now, unless they prevented
    /// its default, or it put the navigation off to a task of its own. The page may have taken later clicks first.
    struct ClickHandled {
        /// The click's number.
        std::uint64_t click = 0;
        bool wasPrevented = false;
        /// The clicked link itself started the main frame's navigation to another document.
        bool didNavigate = false;
    };

    /// A document of this origin, or a form of it, was to take the main frame to another origin by any way but the
    /// user's link, and was stopped before the engine saw it.
    struct NavigationStopped {
        std::string uri;
        std::string documentOrigin;
    };

    /// The main frame's document, of this origin, or a frame of its origin, sent the main frame to this address, which
    /// has no origin of its own, such as `about:blank`. A frame of another origin that sends it there is not heard.
    struct DocumentLeaving {
        std::string uri;
        std::string documentOrigin;
    };

    /// A navigation of the main frame will not happen, such as that of the last `DocumentLeaving` or of the clicked
    /// link: the page prevented it, or another cut it short.
    struct DocumentStayed {};

    using Report =
        std::variant<DocumentStarted, LinkClicked, ClickHandled, NavigationStopped, DocumentLeaving, DocumentStayed>;

    /// The receiver gets the reports in the page's order.
    MainFrameWatch(WebKitUserContentManager* manager, const char* world, std::function<void(const Report&)> receiver);

    /// For that world, at the start of the main frame's documents.
    static const char* script();

    /// Nothing for what the script does not write.
    static std::optional<Report> parse(std::string_view text);

private:
    SignalConnection connection_;
};

} // namespace platform

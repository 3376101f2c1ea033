#pragma once

#include "platform/Gtk/detail/MainFrameWatch.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The links that the user clicked in the main frame's document, each from its click until the engine's request to
/// follow it is decided. The watch names the click in each of its reports, so what it says of one click never decides
/// the request of another, even when the page takes the user's next click before it reports on the last one.
template <class Decision>
class ClickedLinks {
public:
    /// The engine's request to follow a clicked link, once the page's handlers are done with the click.
    struct Decided {
        MainFrameWatch::LinkClicked click;
        Decision decision;
        /// They let the link go, so the request is the user's link; otherwise it is anyone's navigation.
        bool isUsersLink = false;
    };

    /// A new click ends the wait of those whose requests the engine put off.
    void clicked(const MainFrameWatch::LinkClicked& click) {
        endWaits();
        links_.push_back({.click = click});
        latest_ = click.number;
    }

    /// Whether a click waits for the engine's request to follow a link to this address.
    bool waitsFor(std::string_view uri) const { return std::ranges::any_of(links_, isWaitingFor(uri)); }

    /// Takes the request for the latest click that waits for it: the engine asks within the click's task, before the
    /// page takes another click, unless it puts the navigation off. The request is given back when the click's handlers
    /// are done already and let the link go; otherwise it is held until they are.
    std::optional<Decided> take(std::string_view uri, Decision decision) {
        const auto latest = std::ranges::find_if(links_ | std::views::reverse, isWaitingFor(uri));
        if (latest == links_.rend()) {
            return std::nullopt;
        }
        const auto link = std::prev(latest.base());
        if (!link->isFollowed) {
            link->decision = std::move(decision);
            return std::nullopt;
        }
        Decided decided{.click = link->click, .decision = std::move(decision), .isUsersLink = true};
        links_.erase(link);
        return decided;
    }

    /// The request that the click's handlers decide, if the engine has made it. When it has not yet, the click waits
    /// for it only if the link started its navigation and no later click has come.
    std::optional<Decided> handled(const MainFrameWatch::ClickHandled& handled) {
        const auto link = std::ranges::find(links_, handled.click, [](const Link& link) { return link.click.number; });
        if (link == links_.end()) {
            return std::nullopt;
        }
        if (!link->decision) {
            if (!handled.wasPrevented && handled.didNavigate && handled.click == latest_) {
                link->isFollowed = true;
            } else {
                links_.erase(link);
            }
            return std::nullopt;
        }
        Decided decided{
            .click = link->click, .decision = std::move(*link->decision), .isUsersLink = !handled.wasPrevented};
        links_.erase(link);
        return decided;
    }

    /// A navigation of the main frame failed: none of the navigations that the engine put off will ask to go on.
    void stayed() { endWaits(); }

    /// The document is gone, and its clicks with it. Gives the requests that were held for them.
    std::vector<Decision> documentEnded() {
        std::vector<Decision> held;
        for (Link& link : links_) {
            if (link.decision) {
                held.push_back(std::move(*link.decision));
            }
        }
        links_.clear();
        return held;
    }

private:
    struct Link {
        MainFrameWatch::LinkClicked click;
        /// The engine's request to follow it, held until the handlers are done.
        std::optional<Decision> decision;
        /// The handlers are done, and the link has started the main frame's navigation, which the engine has put off to
        /// a task of its own: its request to follow the link comes later, unless the navigation fails first.
        bool isFollowed = false;
    };

    void endWaits() {
        std::erase_if(links_, [](const Link& link) { return link.isFollowed; });
    }

    static auto isWaitingFor(std::string_view uri) {
        return [uri](const Link& link) { return !link.decision && link.click.uri == uri; };
    }

    /// In the order of their clicks.
    std::vector<Link> links_;
    std::uint64_t latest_ = 0;
};

} // namespace platform

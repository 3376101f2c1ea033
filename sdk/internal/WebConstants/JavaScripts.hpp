#pragma once

#include "sdk/internal/Constants.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vosket {

struct MobileSDKConstants::JavaScripts {
    /// The scripts in the framework's bundle.
    enum class UserScripts { nexus, events, logging, main, test };

    /// The names under which the page posts.
    struct HandlerAction {
        static constexpr const char* bridge = "handler_bridge";
        static constexpr const char* events = "handler_events";
        static constexpr const char* logging = "handler_logging";

        static constexpr std::array all{bridge, events, logging};
    };

    JavaScripts() = delete;

    /// Nothing when the resource is missing, unreadable or not UTF-8.
    static std::optional<std::string> script(UserScripts name);
};

/// The name of its resource.
std::string_view description(MobileSDKConstants::JavaScripts::UserScripts script);

} // namespace vosket

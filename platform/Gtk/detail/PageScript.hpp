#pragma once

#include "platform/Foundation/NSError.hpp"
#include "platform/Foundation/Value.hpp"

#include <webkit/webkit.h>

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// What a script that the host ran in the page gave: its value, or why there is none.
struct ScriptAnswer {
    std::optional<Value> result;
    std::optional<NSError> error;
};

/// Runs the script in the main frame's document, through the platform's part in the page's process, as a task of the
/// page's own: not as a gesture of the user. The engine's messages to the page keep their order, so a script run after
/// this one in the page's process, in any world, runs after it. `answered`, when given, is called once on the main
/// loop, also when the view goes first.
void runInPage(WebKitWebView* view, const std::string& script, std::function<void(ScriptAnswer)> answered = nullptr);

} // namespace platform

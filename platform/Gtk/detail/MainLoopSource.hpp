#pragma once

#include "platform/Runtime/detail/GLibOwners.hpp"

#include <functional>

namespace platform {

/// Keeps a GLib source attached to the main loop, and calls the handler whenever it fires. The handler may destroy
/// its own source. An exception is logged.
class [[nodiscard]] MainLoopSource {
public:
    MainLoopSource() = default;

    /// Takes over a source that was just made, as by `g_unix_signal_source_new`.
    MainLoopSource(GSource* source, std::function<void()> handler);

private:
    static void detach(GSource* source);

    Owned<GSource, detach> source_;
};

} // namespace platform

#pragma once

#include "platform/Dispatch/Clock.hpp"

#include <glib.h>

#include <algorithm>
#include <cmath>

namespace platform {

/// The timeout for GLib's poll: whole milliseconds, rounded up so that the loop never wakes too early.
inline int pollTimeout(TimeInterval interval) {
    return static_cast<int>(std::clamp<double>(std::ceil(interval * 1000), 0, G_MAXINT));
}

/// Attaches a source to the default context for the life of the process. It also runs in loops nested in its own work.
inline void attachPermanentSource(GSourceFuncs& functions, const char* name, int priority) {
    GSource* source = g_source_new(&functions, sizeof(GSource));
    g_source_set_name(source, name);
    g_source_set_priority(source, priority);
    g_source_set_can_recurse(source, TRUE);
    g_source_attach(source, nullptr);
    g_source_unref(source);
}

/// The priority at which the toolkit draws. Sources of one priority take turns, so neither our work nor the drawing can
/// starve the other, and input comes before both.
inline constexpr int drawingPriority = G_PRIORITY_HIGH_IDLE + 20;

/// Makes the loop call `run` whenever `timeUntilDue` answers zero or less. While that answers nothing, the loop sleeps.
template <auto timeUntilDue, auto run>
void attachWorkSource(const char* name, int priority = drawingPriority) {
    static GSourceFuncs functions{
        .prepare = [](GSource*, int* timeout) -> gboolean {
            const auto interval = timeUntilDue();
            *timeout = interval ? pollTimeout(*interval) : -1;
            return *timeout == 0;
        },
        .check = [](GSource*) -> gboolean { return timeUntilDue().value_or(1) <= 0; },
        .dispatch = [](GSource*, GSourceFunc, gpointer) -> gboolean {
            run();
            return G_SOURCE_CONTINUE;
        },
    };
    attachPermanentSource(functions, name, priority);
}

} // namespace platform

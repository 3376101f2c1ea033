#pragma once

#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <functional>

namespace platform {

/// Keeps a handler connected to a GObject's signal. Either of the two may go first, and the handler may destroy its
/// own connection.
///
/// The handler names every parameter of the signal after the instance, with its C type:
///
///     SignalConnection(area, "resize", [this](int width, int height) { … });
///
/// An exception is logged, and the signal is then answered with zero.
class [[nodiscard]] SignalConnection {
public:
    SignalConnection() = default;

    template <class Handler>
    SignalConnection(void* instance, const char* signal, Handler handler)
        : closure_(closureFor(std::function(std::move(handler)))) {
        g_signal_connect_closure(instance, signal, closure_.get(), FALSE);
    }

private:
    template <class Result, class... Arguments>
    static Result invoke(void* /*instance*/, Arguments... arguments, void* data) {
        const auto& handler = *static_cast<std::function<Result(Arguments...)>*>(data);
        if constexpr (std::is_void_v<Result>) {
            runGuarded([&] { handler(arguments...); });
        } else {
            Result result{};
            runGuarded([&] { result = handler(arguments...); });
            return result;
        }
    }

    template <class Result, class... Arguments>
    static GClosure* closureFor(std::function<Result(Arguments...)> handler) {
        static_assert(!std::is_same_v<Result, bool>, "A signal is answered with a gboolean, which is an int");
        using Handler = decltype(handler);
        Result (*const callback)(void*, Arguments..., void*) = &invoke<Result, Arguments...>;
        GClosure* closure = g_cclosure_new(G_CALLBACK(callback), new Handler(std::move(handler)),
                                           [](void* data, GClosure*) { delete static_cast<Handler*>(data); });
        g_closure_sink(g_closure_ref(closure));
        return closure;
    }

    /// GLib disconnects a closure that is invalidated, and keeps it alive while it runs.
    static void disconnect(GClosure* closure) {
        g_closure_invalidate(closure);
        g_closure_unref(closure);
    }

    Owned<GClosure, disconnect> closure_;
};

} // namespace platform

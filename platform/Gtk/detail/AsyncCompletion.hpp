#pragma once

#include "platform/Runtime/Diagnostics.hpp"

#include <gio/gio.h>

#include <functional>
#include <memory>

namespace platform {

/// A function object as the last two arguments of one asynchronous GIO call:
///
///     g_thing_async(…, AsyncCompletion::callback, AsyncCompletion::data([](GAsyncResult* result) { … }));
struct AsyncCompletion {
    using Handler = std::function<void(GAsyncResult*)>;

    static void* data(Handler handler) { return new Handler(std::move(handler)); }

    static void callback(GObject* /*source*/, GAsyncResult* result, void* data) {
        const std::unique_ptr<Handler> handler(static_cast<Handler*>(data));
        runGuarded([&] { (*handler)(result); });
    }
};

} // namespace platform

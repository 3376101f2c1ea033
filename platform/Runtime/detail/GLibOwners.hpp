#pragma once

#include <glib-object.h>

#include <memory>
#include <string>

namespace platform {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* pointer) const {
        release(pointer);
    }
};

/// Owns what a C library handed out, and gives it back through `release`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

/// One reference to a GObject.
template <class T>
using OwnedObject = Owned<T, g_object_unref>;

/// Takes a reference of its own to an object that is borrowed or still floating.
template <class T>
OwnedObject<T> retainObject(T* object) {
    return OwnedObject<T>(static_cast<T*>(g_object_ref_sink(object)));
}

/// Copies and frees a text that GLib allocated. Null gives the empty text.
inline std::string takeString(char* text) {
    const Owned<char, g_free> owner(text);
    return text != nullptr ? text : "";
}

/// Receives the error of a GLib call: `g_thing(…, error.out())`.
class ErrorSlot {
public:
    ErrorSlot() = default;
    ErrorSlot(const ErrorSlot&) = delete;
    ErrorSlot& operator=(const ErrorSlot&) = delete;
    ~ErrorSlot() { g_clear_error(&error_); }

    GError** out() {
        g_clear_error(&error_);
        return &error_;
    }
    explicit operator bool() const { return error_ != nullptr; }
    const GError* operator->() const { return error_; }

private:
    GError* error_ = nullptr;
};

} // namespace platform

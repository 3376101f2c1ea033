#pragma once

#include <mutex>
#include <utility>

namespace platform {

/// A value and the mutex that guards it: the value is reached only through `lock()`.
template <class T>
class Synchronized {
public:
    /// Points to the value, and holds the mutex for as long as it lives.
    template <class Pointee>
    class [[nodiscard]] Locked {
    public:
        Locked(std::mutex& mutex, Pointee& value) : hold_(mutex), value_(value) {}
        Pointee& operator*() const { return value_; }
        Pointee* operator->() const { return &value_; }

    private:
        std::scoped_lock<std::mutex> hold_;
        Pointee& value_;
    };

    Synchronized() = default;
    explicit Synchronized(T value) : value_(std::move(value)) {}

    Locked<T> lock() { return {mutex_, value_}; }
    Locked<const T> lock() const { return {mutex_, value_}; }

    T copy() const { return *lock(); }

    /// Hands the old value out, so that it is destroyed after the mutex is released.
    T exchange(T value) { return std::exchange(*lock(), std::move(value)); }

private:
    mutable std::mutex mutex_;
    T value_{};
};

} // namespace platform

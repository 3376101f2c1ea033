#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace platform {

/// Holds a process-wide object that is never destroyed, so that it stays usable while the process exits.
/// Meant for function-local statics: `static Immortal<Registry> registry;`.
template <class T>
class Immortal {
public:
    template <class... Arguments>
    explicit Immortal(Arguments&&... arguments) {
        new (storage_) T(std::forward<Arguments>(arguments)...);
    }
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;

    T& operator*() { return *operator->(); }
    T* operator->() { return std::launder(reinterpret_cast<T*>(storage_)); }

private:
    alignas(T) std::byte storage_[sizeof(T)];
};

} // namespace platform

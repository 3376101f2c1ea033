#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace platform {

/// An object that lives inside its owner, whose header need not see the object's type: the size and alignment are
/// spelled out, and checked where the owner constructs it, which must be where the type is complete. So is the owner's
/// destructor.
template <class T, std::size_t Size, std::size_t Alignment>
class InPlace {
public:
    template <class... Arguments>
    requires std::constructible_from<T, Arguments...>
    explicit InPlace(Arguments&&... arguments) {
        static_assert(sizeof(T) == Size && alignof(T) == Alignment, "The room does not match the type");
        std::construct_at(get(), std::forward<Arguments>(arguments)...);
    }
    InPlace(const InPlace&) = delete;
    InPlace& operator=(const InPlace&) = delete;
    ~InPlace() { std::destroy_at(get()); }

    T& operator*() { return *get(); }
    const T& operator*() const { return *get(); }
    T* operator->() { return get(); }
    const T* operator->() const { return get(); }

private:
    T* get() { return std::launder(reinterpret_cast<T*>(bytes_.data())); }
    const T* get() const { return std::launder(reinterpret_cast<const T*>(bytes_.data())); }

    alignas(Alignment) std::array<std::byte, Size> bytes_;
};

} // namespace platform

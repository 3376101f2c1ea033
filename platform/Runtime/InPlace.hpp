#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace platform {

/// Bytes inside an owner for an object whose type the owner's header need not see, and the ways to the object. The
/// size and alignment are spelled out, and checked where the object is made, which must be where the type is complete.
/// So is the owner's destructor.
template <class T, std::size_t Size, std::size_t Alignment>
class Room {
public:
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    T& operator*() { return *get(); }
    const T& operator*() const { return *get(); }
    T* operator->() { return get(); }
    const T* operator->() const { return get(); }

protected:
    Room() = default;
    ~Room() = default;

    template <class... Arguments>
    void make(Arguments&&... arguments) {
        static_assert(sizeof(T) == Size && alignof(T) == Alignment, "The room does not match the type");
        std::construct_at(get(), std::forward<Arguments>(arguments)...);
    }
    void destroy() { std::destroy_at(get()); }

private:
    T* get() { return std::launder(reinterpret_cast<T*>(bytes_.data())); }
    const T* get() const { return std::launder(reinterpret_cast<const T*>(bytes_.data())); }

    alignas(Alignment) std::array<std::byte, Size> bytes_;
};

/// An object that lives inside its owner, from the owner's construction to its destruction.
template <class T, std::size_t Size, std::size_t Alignment>
class InPlace : public Room<T, Size, Alignment> {
public:
    template <class... Arguments>
    requires std::constructible_from<T, Arguments...>
    explicit InPlace(Arguments&&... arguments) { this->make(std::forward<Arguments>(arguments)...); }
    InPlace(const InPlace&) = delete;
    InPlace& operator=(const InPlace&) = delete;
    ~InPlace() { this->destroy(); }
};

} // namespace platform

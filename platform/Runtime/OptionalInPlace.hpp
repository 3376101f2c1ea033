#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace platform {

/// Room inside its owner for an object that comes and goes, whose header need not see the object's type: the size and
/// alignment are spelled out, and checked where the object is made, which must be where the type is complete. So is
/// the owner's destructor. As with a unique pointer, there is no object while one is made or destroyed.
template <class T, std::size_t Size, std::size_t Alignment>
class OptionalInPlace {
public:
    OptionalInPlace() = default;
    OptionalInPlace(const OptionalInPlace&) = delete;
    OptionalInPlace& operator=(const OptionalInPlace&) = delete;
    ~OptionalInPlace() { reset(); }

    template <class... Arguments>
    T& emplace(Arguments&&... arguments) {
        static_assert(sizeof(T) == Size && alignof(T) == Alignment, "The room does not match the type");
        reset();
        std::construct_at(get(), std::forward<Arguments>(arguments)...);
        hasObject_ = true;
        return *get();
    }

    void reset() {
        if (std::exchange(hasObject_, false)) {
            std::destroy_at(get());
        }
    }

    explicit operator bool() const { return hasObject_; }
    T& operator*() { return *get(); }
    const T& operator*() const { return *get(); }
    T* operator->() { return get(); }
    const T* operator->() const { return get(); }

private:
    T* get() { return std::launder(reinterpret_cast<T*>(bytes_.data())); }
    const T* get() const { return std::launder(reinterpret_cast<const T*>(bytes_.data())); }

    alignas(Alignment) std::array<std::byte, Size> bytes_;
    bool hasObject_ = false;
};

} // namespace platform

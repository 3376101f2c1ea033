#pragma once

#include "platform/Runtime/InPlace.hpp"

#include <cstddef>
#include <utility>

namespace platform {

/// An object that comes and goes inside its owner. As with a unique pointer, there is none while one is made or
/// destroyed.
template <class T, std::size_t Size, std::size_t Alignment>
class OptionalInPlace : public Room<T, Size, Alignment> {
public:
    OptionalInPlace() = default;
    OptionalInPlace(const OptionalInPlace&) = delete;
    OptionalInPlace& operator=(const OptionalInPlace&) = delete;
    ~OptionalInPlace() { reset(); }

    template <class... Arguments>
    T& emplace(Arguments&&... arguments) {
        reset();
        this->make(std::forward<Arguments>(arguments)...);
        hasObject_ = true;
        return **this;
    }

    void reset() {
        if (std::exchange(hasObject_, false)) {
            this->destroy();
        }
    }

    explicit operator bool() const { return hasObject_; }

private:
    bool hasObject_ = false;
};

} // namespace platform

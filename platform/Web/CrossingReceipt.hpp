#pragma once

#include <functional>
#include <utility>

namespace platform {

/// Tells the page, when it is destroyed, that the host has taken what crossed with it; the page sends what follows only
/// then. So what a page posts waits in the page's own process, however fast it posts. Move-only; destroy it on the main
/// thread.
class CrossingReceipt {
public:
    CrossingReceipt() = default;
    explicit CrossingReceipt(std::function<void()> acknowledge) : acknowledge_(std::move(acknowledge)) {}
    CrossingReceipt(CrossingReceipt&& other) noexcept : acknowledge_(std::exchange(other.acknowledge_, {})) {}
    CrossingReceipt& operator=(CrossingReceipt&& other) noexcept {
        CrossingReceipt(std::move(other)).swap(*this);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(acknowledge_); }

    ~CrossingReceipt() {
        if (acknowledge_) {
            acknowledge_();
        }
    }

private:
    void swap(CrossingReceipt& other) noexcept { acknowledge_.swap(other.acknowledge_); }

    std::function<void()> acknowledge_;
};

} // namespace platform

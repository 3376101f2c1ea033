#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::layout {

/// A list that keeps its first few values inside itself and moves them to the heap only when it outgrows them. In an
/// object of which there are thousands, that saves an allocation, and a cache miss on each visit.
template <typename Value, std::size_t inlineCapacity>
class InlineList {
    static_assert(std::is_trivially_copyable_v<Value>);

public:
    InlineList() = default;
    /// Leaves the other one empty.
    InlineList(InlineList&& other) noexcept
        : inline_(other.inline_), size_(std::exchange(other.size_, 0)), outgrown_(std::move(other.outgrown_)) {}
    InlineList& operator=(InlineList&& other) noexcept {
        inline_ = other.inline_;
        size_ = std::exchange(other.size_, 0);
        outgrown_ = std::move(other.outgrown_);
        return *this;
    }
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    ~InlineList() = default;

    void push_back(const Value& value) {
        if (!outgrown_ && size_ < inlineCapacity) {
            inline_[size_++] = value;
            return;
        }
        if (!outgrown_) {
            outgrown_ = std::make_unique<std::vector<Value>>(inline_.begin(), inline_.end());
        }
        outgrown_->push_back(value);
    }

    /// Puts the value before the one at the position.
    void insert(std::size_t position, const Value& value) {
        if (!outgrown_ && size_ < inlineCapacity) {
            std::copy_backward(inline_.begin() + position, inline_.begin() + size_, inline_.begin() + size_ + 1);
            inline_[position] = value;
            ++size_;
            return;
        }
        push_back(value);
        const auto all = values();
        std::rotate(all.begin() + position, all.end() - 1, all.end());
    }

    void erase(std::size_t position) {
        if (outgrown_) {
            outgrown_->erase(outgrown_->begin() + static_cast<std::ptrdiff_t>(position));
            return;
        }
        std::copy(inline_.begin() + position + 1, inline_.begin() + size_, inline_.begin() + position);
        --size_;
    }

    void clear() {
        size_ = 0;
        outgrown_.reset();
    }

    std::span<Value> values() { return outgrown_ ? std::span(*outgrown_) : std::span(inline_.data(), size_); }
    std::span<const Value> values() const {
        return outgrown_ ? std::span(*outgrown_) : std::span(inline_.data(), size_);
    }

    auto begin() { return values().begin(); }
    auto end() { return values().end(); }
    auto begin() const { return values().begin(); }
    auto end() const { return values().end(); }

private:
    std::array<Value, inlineCapacity> inline_{};
    std::uint32_t size_ = 0;
    std::unique_ptr<std::vector<Value>> outgrown_;
};

} // namespace platform::layout

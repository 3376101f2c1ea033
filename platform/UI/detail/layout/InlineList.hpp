#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace platform::layout {

/// A list that keeps its first few values inside itself and moves them to the heap only when it outgrows them. In an
/// object of which there are thousands, that saves an allocation, and a cache miss on each visit.
template <typename Value, std::size_t inlineCapacity>
class InlineList {
    static_assert(std::is_trivially_copyable_v<Value>);

public:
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

#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/WardConcepts.hpp"

#include <algorithm>
#include <memory>

namespace vosket {

/// A view that owns a copy of a ward. Copies of the view share that copy, and each has a start of its own.
template <Sequence Ward>
class Snapshot : public std::ranges::view_interface<Snapshot<Ward>> {
public:
    explicit Snapshot(Ward ward)
        : ward_(std::make_shared<const Ward>(std::move(ward))), start_(std::ranges::begin(*ward_)) {}

    auto begin() const { return start_; }
    auto end() const { return std::ranges::end(*ward_); }

    /// Answers the first element and moves the start past it. Nothing at the end.
    std::optional<ElementOf<Ward>> next() {
        if (start_ == end()) {
            return std::nullopt;
        }
        std::optional<ElementOf<Ward>> element(std::in_place, *start_);
        ++start_;
        return element;
    }

    void skipWhile(auto& predicate) { start_ = std::ranges::find_if_not(start_, end(), std::ref(predicate)); }

private:
    std::shared_ptr<const Ward> ward_;
    std::ranges::iterator_t<const Ward> start_;
};

} // namespace vosket

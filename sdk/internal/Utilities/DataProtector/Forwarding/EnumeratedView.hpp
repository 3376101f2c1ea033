/*
 * Pairs each element of a snapshot with its offset while the caller walks. The view owns the
 * snapshot, and its iterators point into that, so the view must outlive them. Each `begin()`
 * starts a new count at zero, and the walk ends when the wrapped iterator meets the snapshot's own
 * end.
 */
#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/Positions.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/Snapshot.hpp"

namespace vosket {

/// The elements of a snapshot as pairs of offset and element.
template <Sequence Ward>
class EnumeratedView : public std::ranges::view_interface<EnumeratedView<Ward>> {
public:
    class Iterator {
    public:
        using value_type = std::pair<Position, ElementOf<Ward>>;
        using difference_type = Position;

        explicit Iterator(std::ranges::iterator_t<const Ward> place) : place_(std::move(place)) {}

        // The pair is built anew at each call, so changing it does not touch the snapshot.
        value_type operator*() const { return {offset_, *place_}; }

        Iterator& operator++() {
            ++place_;
            ++offset_;
            return *this;
        }

        // Answers nothing, which is enough for an input iterator and spares a copy of the old
        // place.
        void operator++(int) { ++*this; }

        bool isAt(const std::ranges::sentinel_t<const Ward>& end) const { return place_ == end; }

    private:
        std::ranges::iterator_t<const Ward> place_;
        Position offset_ = 0;
    };

    struct Sentinel {
        bool operator==(const Iterator& iterator) const { return iterator.isAt(end); }

        std::ranges::sentinel_t<const Ward> end;
    };

    explicit EnumeratedView(Snapshot<Ward> snapshot) : snapshot_(std::move(snapshot)) {}

    Iterator begin() const { return Iterator(snapshot_.begin()); }
    Sentinel end() const { return {snapshot_.end()}; }

private:
    Snapshot<Ward> snapshot_;
};

} // namespace vosket

/*
 * Shrinks the ward in the box from its front or back. The pop members and the counted removals
 * each do their work in one write hold, in which `outermost` finds the range at the wanted end and
 * `cut` takes it off. `pop` first lifts the element out, and the removals of a single element are
 * a pop whose empty answer stops the process. A ward that is a narrowable view is replaced by a
 * smaller view, while other wards erase the range.
 */
#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/Elements.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/OperationsBase.hpp"

namespace vosket {

/// What a box offers for a ward that can give up elements at its ends. All take the write side.
/// The `pop` members answer nothing for an empty ward; the `remove` members need enough elements.
template <class Ward>
class EndRemovalOperations : public OperationsBase<EndRemovalOperations<Ward>, Ward> {
    using Element = ElementOf<Ward>;

    enum class End { front, back };

public:
    std::optional<Element> popFirst() { return pop(End::front); }
    Element removeFirst() { return required(popFirst()); }

    void removeFirst(Position count) {
        this->write([&](Ward& ward) { cut(ward, End::front, count); });
    }

    std::optional<Element> popLast() requires BidirectionalCollection<Ward> { return pop(End::back); }
    Element removeLast() requires BidirectionalCollection<Ward> { return required(popLast()); }

    void removeLast(Position count) requires BidirectionalCollection<Ward> {
        this->write([&](Ward& ward) { cut(ward, End::back, count); });
    }

private:
    std::optional<Element> pop(End end) {
        return this->write([&](Ward& ward) -> std::optional<Element> {
            if (std::ranges::empty(ward)) {
                return std::nullopt;
            }
            // The element is taken before the cut, because erasing ends the life of the place it
            // is read from.
            Element removed = take(outermost(ward, end, 1).begin());
            cut(ward, end, 1);
            return removed;
        });
    }

    /// The elements that a view shows belong to someone else, and stay whole.
    static Element take(auto place) {
        if constexpr (NarrowableView<Ward>) {
            return *place;
        } else {
            return std::move(*place);
        }
    }

    static auto outermost(Ward& ward, End end, Position count) {
        // Checked before an iterator moves, so a negative count or one above the ward's count
        // stops the process instead of walking past an end.
        requireAvailable(count, elements::count(ward));
        const auto first = std::ranges::begin(ward);
        if constexpr (BidirectionalCollection<Ward>) {
            if (end == End::back) {
                // The end may be a sentinel of another type, so `next` walks to a real iterator
                // from which `prev` can step back.
                const auto last = std::ranges::next(first, std::ranges::end(ward));
                return std::ranges::subrange(std::ranges::prev(last, count), last);
            }
        }
        return std::ranges::subrange(first, std::ranges::next(first, count));
    }

    static void cut(Ward& ward, End end, Position count) {
        const auto [first, last] = outermost(ward, end, count);
        if constexpr (NarrowableView<Ward>) {
            // With four elements and a count of 1, a front cut keeps offsets 1 to 3 and a back cut
            // keeps 0 to 2.
            ward = end == End::front ? Ward(last, std::ranges::end(ward)) : Ward(std::ranges::begin(ward), first);
        } else {
            ward.erase(first, last);
        }
    }

    static Element required(std::optional<Element> removed) {
        if (!removed) {
            fatalError("An element cannot be removed from an empty ward");
        }
        return std::move(*removed);
    }
};

} // namespace vosket

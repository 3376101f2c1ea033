#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/Elements.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/OperationsBase.hpp"

namespace vosket {

/// What a box offers for a ward that can grow and shrink anywhere. All that use a box take the write side.
template <class Ward>
class RangeReplaceableOperations : public OperationsBase<RangeReplaceableOperations<Ward>, Ward> {
    using Box = VDataProtector<Ward>;
    using Element = ElementOf<Ward>;
    using List = std::initializer_list<Element>;

public:
    /// With a reader-writer lock.
    static Box repeating(const Element& element, Position count) {
        requireNotNegative(count);
        return Box(Ward(static_cast<std::size_t>(count), element));
    }

    /// With a reader-writer lock.
    template <SequenceOf<Element> Elements>
    static Box fromSequence(Elements&& sequence) {
        return Box(elements::collect<Ward>(sequence));
    }

    /// With a mutex lock.
    static Box arrayLiteral(List list) { return Box::wardWithMutexLock(elements::collect<Ward>(list)); }

    /// Has no effect on a ward without a capacity, such as a list.
    void reserveCapacity(Position count) {
        requireNotNegative(count);
        this->write([&]([[maybe_unused]] Ward& ward) {
            if constexpr (requires { ward.reserve(0); }) {
                ward.reserve(static_cast<std::size_t>(count));
            }
        });
    }

    /// The new elements are gathered before the lock is taken, so they may come from this box.
    template <SequenceOf<Element> Elements = List>
    void replaceSubrange(const RangeExpression& range, Elements&& sequence) {
        Ward replacement = elements::collect<Ward>(sequence);
        this->write([&](Ward& ward) { elements::replace(ward, range, std::move(replacement)); });
    }

    void append(Element element) {
        this->write([&](Ward& ward) { ward.insert(ward.end(), std::move(element)); });
    }

    template <SequenceOf<Element> Elements = List>
    void appendContentsOf(Elements&& sequence) {
        Ward added = elements::collect<Ward>(sequence);
        this->write(
            [&](Ward& ward) { elements::replace(ward, PartialRangeFrom{elements::count(ward)}, std::move(added)); });
    }

    void insert(Element element, Position index) {
        this->write([&](Ward& ward) {
            requirePosition(index, elements::count(ward));
            ward.insert(std::ranges::next(ward.begin(), index), std::move(element));
        });
    }

    template <SequenceOf<Element> Elements = List>
    void insertContentsOf(Elements&& sequence, Position index) {
        replaceSubrange(PositionRange(index, index), sequence);
    }

    Element remove(Position index) {
        return this->write([&](Ward& ward) {
            const auto place = elements::at(ward, index);
            Element removed = std::move(*place);
            ward.erase(place);
            return removed;
        });
    }

    void removeSubrange(const RangeExpression& range) {
        this->write([&](Ward& ward) {
            const auto [first, last] = elements::in(ward, range);
            ward.erase(first, last);
        });
    }

    void removeAll(bool keepingCapacity) {
        this->write([&](Ward& ward) {
            if (keepingCapacity) {
                ward.clear();
            } else {
                Ward().swap(ward);
            }
        });
    }

    /// The others keep their order. When the predicate throws, elements may have changed places, but none is lost.
    void removeAllWhere(auto&& shouldBeRemoved) {
        this->write([&](Ward& ward) {
            // Swaps where `remove_if` moves, because that would leave emptied elements behind after an exception.
            auto firstRemoved = ward.begin();
            for (auto place = ward.begin(); place != ward.end(); ++place) {
                const Element& element = *place;
                if (!std::invoke(shouldBeRemoved, element)) {
                    std::iter_swap(firstRemoved++, place);
                }
            }
            ward.erase(firstRemoved, ward.end());
        });
    }
};

} // namespace vosket

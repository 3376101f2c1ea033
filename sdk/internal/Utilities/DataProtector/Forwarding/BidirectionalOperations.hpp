#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/CollectionOperations.hpp"

namespace vosket {

/// What a box offers for a ward that can be walked backwards. All take the read side, unless they say otherwise.
template <class Ward>
class BidirectionalOperations : public OperationsBase<BidirectionalOperations<Ward>, Ward> {
    using Element = ElementOf<Ward>;

public:
    std::optional<Element> last() const {
        return lastWhere([](const auto&) { return true; });
    }

    std::optional<Element> lastWhere(auto&& predicate) const {
        return this->read([&](const Ward& ward) {
            auto backwards = std::ranges::ref_view(ward) | std::views::reverse;
            return elements::found(backwards, std::ranges::find_if(backwards, std::ref(predicate)));
        });
    }

    std::optional<Position> lastIndexWhere(auto&& predicate) const {
        return this->read([&](const Ward& ward) { return lastPosition(ward, predicate); });
    }

    /// Takes the write side.
    std::optional<Position> lastIndexOf(const Element& wanted) const requires std::equality_comparable<Element> {
        const auto isWanted = [&](const Element& element) { return element == wanted; };
        return this->readExclusively([&](const Ward& ward) { return lastPosition(ward, isWanted); });
    }

    Position indexBefore(Position start) const {
        return this->read([&](const Ward& ward) { return movedPosition(start, -1, elements::count(ward)); });
    }

    /// Takes the `steppingSide`.
    void formIndexBefore(Position& moved) const {
        this->readOn(steppingSide<Ward>,
                     [&](const Ward& ward) { moved = movedPosition(moved, -1, elements::count(ward)); });
    }

private:
    static std::optional<Position> lastPosition(const Ward& ward, auto& predicate) {
        auto backwards = std::ranges::ref_view(ward) | std::views::reverse;
        const auto match = std::ranges::find_if(backwards, std::ref(predicate));
        if (match == backwards.end()) {
            return std::nullopt;
        }
        return elements::positionOf(ward, std::ranges::prev(match.base()));
    }
};

} // namespace vosket

/*
 * Reads the ward and derives values from it, without changing it. Members that answer a finished
 * value run the caller's code inside one hold, and `reduceInto` is the shared walk behind mapping,
 * reducing, splitting and joining with a separator. Members that need to walk more than once or
 * hold iterators to compare go through `readAsCollection`, and those that reorder work on an array
 * in `rearranged`. Lazy members copy the ward into a snapshot under the read side and leave the
 * walk to the caller, after the hold has ended.
 */
#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/DefaultRandomGenerator.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/Elements.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/EnumeratedView.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/LendStorage.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/OperationsBase.hpp"

#include <limits>

namespace vosket {

/// What a box offers for any ward that can be walked. All take the read side, unless they say otherwise.
template <class Ward>
class SequenceOperations : public OperationsBase<SequenceOperations<Ward>, Ward> {
    using Element = ElementOf<Ward>;
    using Elements = std::vector<Element>;
    using List = std::initializer_list<Element>;
    using Slice = SliceOf<Ward>;

    // Decayed, so that a transform answering a reference still gives a type that a vector can
    // store.
    template <class Transform>
    using Transformed = std::decay_t<std::invoke_result_t<Transform&, std::ranges::range_reference_t<const Ward>>>;

    // No vector reaches this many pieces, so as a limit on splits it has no effect.
    static constexpr Position unlimited = std::numeric_limits<Position>::max();

public:
    // Walking

    /// Its `next()` answers one element after the other, then nothing.
    auto makeIterator() const {
        // A ward that is its own iterator is handed out as it is; any other needs a snapshot to
        // step through.
        if constexpr (OwnIterator<Ward>) {
            return this->read(std::identity());
        } else {
            return lazy();
        }
    }

    /// A view for the standard adaptors, which then work outside the lock.
    Snapshot<Ward> lazy() const { return Snapshot<Ward>(this->read(std::identity())); }

    EnumeratedView<Ward> enumerated() const { return EnumeratedView<Ward>(lazy()); }

    /// Zero where counting could use the ward up.
    Position underestimatedCount() const {
        return this->read([](const Ward& ward) -> Position {
            // For a collection without a stored size, `distance` walks all the elements inside the
            // hold.
            if constexpr (Collection<Ward> || std::ranges::sized_range<const Ward>) {
                return std::ranges::distance(ward);
            } else {
                return 0;
            }
        });
    }

    /// Takes the write side.
    void forEach(auto&& body) const {
        // `std::ref` keeps the algorithm from copying the body, so state that the body gathers
        // stays in the caller's object.
        this->readExclusively([&](const Ward& ward) { std::ranges::for_each(ward, std::ref(body)); });
    }

    /// Takes the write side. See `lendStorage`.
    auto withContiguousStorageIfAvailable(auto&& body) const {
        // The span is over const elements, so the body can read the storage but not replace
        // anything in it.
        return this->readExclusively([&](const Ward& ward) { return lendStorage<const Element>(ward, body); });
    }

    // Transforming

    template <class Transform>
    std::vector<Transformed<Transform>> map(Transform&& transform) const {
        return reduceInto(std::vector<Transformed<Transform>>(), [&](auto& values, const auto& element) {
            values.push_back(std::invoke(transform, element));
        });
    }

    /// The values of the optionals that the transform answers.
    template <class Transform>
    auto compactMap(Transform&& transform) const {
        using Values = std::vector<typename Transformed<Transform>::value_type>;
        return reduceInto(Values(), [&](Values& values, const auto& element) {
            // The value is moved out of the transform's own answer, and an empty optional adds
            // nothing.
            if (auto value = std::invoke(transform, element)) {
                values.push_back(std::move(*value));
            }
        });
    }

    /// The elements of the sequences that the transform answers; `compactMap` where it answers optionals.
    template <class Transform>
    auto flatMap(Transform&& transform) const {
        // Decided at compile time by the transform's result type: a range is flattened, anything
        // else must be an optional.
        if constexpr (std::ranges::range<Transformed<Transform>>) {
            using Values = std::vector<ElementOf<Transformed<Transform>>>;
            return reduceInto(Values(), [&](Values& values, const auto& element) {
                elements::append(values, std::invoke(transform, element));
            });
        } else {
            return compactMap(transform);
        }
    }

    Slice filter(auto&& predicate) const {
        return this->read([&](const Ward& ward) { return sliceOf(ward, std::views::filter(std::ref(predicate))); });
    }

    template <class Result>
    Result reduce(Result initial, auto&& combine) const {
        // The running value is moved into `combine` and its answer assigned back, so a large
        // result need not be copied at each element.
        return reduceInto(std::move(initial),
                          [&](Result& result, const auto& element) { result = combine(std::move(result), element); });
    }

    /// `update` takes the running value by reference, and an element.
    template <class Result>
    Result reduceInto(Result result, auto&& update) const {
        // The whole walk is one read hold, so `update` sees a single state of the ward, and a slow
        // `update` keeps writers waiting. An empty ward leaves the starting value as the answer.
        this->read([&](const Ward& ward) {
            for (const auto& element : ward) {
                update(result, element);
            }
        });
        return result;
    }

    // Reordering

    Elements sorted(auto&& areInOrder) const {
        // `areInOrder` must be a strict ordering, false for equal elements, as `std::sort`
        // demands. Equal elements may come out in another order than they had.
        return rearranged([&](Elements& array) { std::sort(array.begin(), array.end(), std::ref(areInOrder)); });
    }

    Elements sorted() const requires std::totally_ordered<Element> { return sorted(std::less<>()); }

    /// A view where the ward can be walked backwards, otherwise an array.
    auto reversed() const {
        if constexpr (BidirectionalCollection<Ward>) {
            // The view reads the snapshot backwards, so later writes to the box do not show in it.
            return lazy() | std::views::reverse;
        } else {
            return rearranged([](Elements& array) { std::reverse(array.begin(), array.end()); });
        }
    }

    Elements shuffled(std::uniform_random_bit_generator auto& generator) const {
        // The generator is used by reference, so the caller's own generator advances and two calls
        // draw different numbers from it.
        return rearranged([&](Elements& array) { std::shuffle(array.begin(), array.end(), generator); });
    }

    Elements shuffled() const { return shuffled(defaultRandomGenerator()); }

    // Searching

    std::optional<Element> firstWhere(auto&& predicate) const {
        // The iterator becomes an optional element inside the hold, because it could not be used
        // once a writer may change the ward.
        return this->read(
            [&](const Ward& ward) { return elements::found(ward, std::ranges::find_if(ward, std::ref(predicate))); });
    }

    bool contains(const Element& wanted) const requires std::equality_comparable<Element> || SetContainer<Ward> {
        if constexpr (SetContainer<Ward>) {
            // A set uses its own lookup, which follows the set's ordering or hash and not a walk
            // with `==`.
            return this->read([&](const Ward& ward) { return ward.contains(wanted); });
        } else {
            return containsWhere([&](const Element& element) { return element == wanted; });
        }
    }

    bool containsWhere(auto&& predicate) const {
        // Stops at the first match, and is false for an empty ward.
        return this->read([&](const Ward& ward) { return std::ranges::any_of(ward, std::ref(predicate)); });
    }

    bool allSatisfy(auto&& predicate) const {
        // Stops at the first failure, and is true for an empty ward.
        return this->read([&](const Ward& ward) { return std::ranges::all_of(ward, std::ref(predicate)); });
    }

    // Of several equal smallest elements the first is answered, and an empty ward gives nothing.
    std::optional<Element> min(auto&& areInOrder) const {
        return readAsCollection(
            [&](const auto& all) { return elements::found(all, std::ranges::min_element(all, std::ref(areInOrder))); });
    }

    // Takes the same "less than" ordering as `min`, not a reversed one. Of several equal largest
    // elements the first is answered.
    std::optional<Element> max(auto&& areInOrder) const {
        return readAsCollection(
            [&](const auto& all) { return elements::found(all, std::ranges::max_element(all, std::ref(areInOrder))); });
    }

    std::optional<Element> min() const requires std::totally_ordered<Element> { return min(std::less<>()); }
    std::optional<Element> max() const requires std::totally_ordered<Element> { return max(std::less<>()); }

    // Comparing with another sequence

    template <SequenceArgument Other = List>
    bool starts(Other&& prefix, auto&& areEquivalent) const {
        return this->read([&](const Ward& ward) {
            // `mismatch` stops at the first difference or at the end of either side, so the prefix
            // matches only if it was used up. An empty prefix matches any ward, and one longer
            // than the ward matches none.
            return std::ranges::mismatch(ward, prefix, std::ref(areEquivalent)).in2 == std::ranges::end(prefix);
        });
    }

    template <SequenceArgument Other = List>
    bool elementsEqual(Other&& other, auto&& areEquivalent) const {
        // Sequences of different lengths are never equal, even when one begins with the other.
        return this->read([&](const Ward& ward) { return std::ranges::equal(ward, other, std::ref(areEquivalent)); });
    }

    template <SequenceOf<Element> Other = List>
    bool lexicographicallyPrecedes(Other&& other, auto&& areInOrder) const {
        // A sequence that ends first precedes: 1, 2 comes before 1, 2, 3. Two equal sequences do
        // not precede each other.
        return this->read(
            [&](const Ward& ward) { return std::ranges::lexicographical_compare(ward, other, std::ref(areInOrder)); });
    }

    template <SequenceOf<Element> Other = List>
    bool starts(Other&& prefix) const requires std::equality_comparable<Element> {
        return starts(prefix, std::equal_to<Element>());
    }

    template <SequenceOf<Element> Other = List>
    bool elementsEqual(Other&& other) const requires std::equality_comparable<Element> {
        return elementsEqual(other, std::equal_to<Element>());
    }

    template <SequenceOf<Element> Other = List>
    bool lexicographicallyPrecedes(Other&& other) const requires std::totally_ordered<Element> {
        return lexicographicallyPrecedes(other, std::less<Element>());
    }

    // Parts. A length may exceed the ward's count. Of a ward that is no collection, and so may have no end,
    // `prefix`, `dropFirst` and `dropWhile` answer a view in place of a slice.

    auto prefix(Position maximumLength) const {
        // `views::take` requires a count of zero or more, so this check must come before the
        // adaptor is made.
        requireNotNegative(maximumLength);
        return part(std::views::take(maximumLength));
    }

    auto dropFirst(Position count = 1) const {
        requireNotNegative(count);
        return part(std::views::drop(count));
    }

    auto dropWhile(auto&& predicate) const {
        return this->read([&](const Ward& ward) {
            if constexpr (Collection<Ward>) {
                return sliceOf(ward, std::views::drop_while(std::ref(predicate)));
            } else {
                // The answer is the snapshot itself and not a `drop_while` adaptor, which would
                // still refer to the predicate after this call had returned.
                Snapshot<Ward> rest(ward);
                rest.skipWhile(predicate);
                return rest;
            }
        });
    }

    Slice prefixWhile(auto&& predicate) const {
        // Collects a slice for every kind of ward, so on one without an end it returns only if the
        // predicate fails at some point.
        return this->read([&](const Ward& ward) { return sliceOf(ward, std::views::take_while(std::ref(predicate))); });
    }

    Slice suffix(Position maximumLength) const {
        requireNotNegative(maximumLength);
        return readAsCollection(
            [&](const auto& all) { return elements::slice(all, PartialRangeFrom{startOfLast(maximumLength, all)}); });
    }

    Slice dropLast(Position count = 1) const {
        requireNotNegative(count);
        return readAsCollection(
            [&](const auto& all) { return elements::slice(all, PartialRangeUpTo{startOfLast(count, all)}); });
    }

    /// A piece that is left out for being empty does not count as a split.
    std::vector<Slice> splitWhereSeparator(auto&& isSeparator, Position maxSplits = unlimited,
                                           bool omittingEmptySubsequences = true) const {
        // The pieces start as one empty slice, and elements go into the last one until a separator
        // opens the next. An empty ward therefore gives one empty piece, or none when empty pieces
        // are omitted.
        requireNotNegative(maxSplits);
        std::vector<Slice> pieces = reduceInto(std::vector<Slice>(1), [&](auto& soFar, const auto& element) {
            // There is one piece more than there were splits, so the limit is reached once the
            // size exceeds `maxSplits`. From then on separators are kept as elements: 1, 0, 2, 0,
            // 3 split at 0 with a limit of 1 gives 1 and 2, 0, 3.
            if (std::ssize(soFar) > maxSplits || !std::invoke(isSeparator, element)) {
                soFar.back().insert(soFar.back().end(), element);
            } else if (!omittingEmptySubsequences || !soFar.back().empty()) {
                // When omitting, a separator after an empty piece opens no new one, so that piece
                // is used again: 1, 0, 0, 2 split at 0 gives two pieces, but three when empty ones
                // are kept.
                soFar.emplace_back();
            }
        });
        // Only the last piece can still be empty here, after a trailing separator or for an empty
        // ward, so one `pop_back` is enough.
        if (omittingEmptySubsequences && pieces.back().empty()) {
            pieces.pop_back();
        }
        return pieces;
    }

    std::vector<Slice> split(const Element& separator, Position maxSplits = unlimited,
                             bool omittingEmptySubsequences = true) const requires std::equality_comparable<Element> {
        return splitWhereSeparator([&](const Element& element) { return element == separator; }, maxSplits,
                                   omittingEmptySubsequences);
    }

    // Joining

    auto joined() const requires NestedSequence<Ward> { return lazy() | std::views::join; }

    // Unlike the form without a separator, this gathers everything into a vector inside the read
    // hold, then wraps that in a snapshot.
    template <SequenceArgument Separator>
    auto joined(const Separator& separator) const requires NestedSequence<Ward> {
        return Snapshot(joinedInto<std::vector<ElementOf<Element>>, const Element&>(separator));
    }

    std::string joined(std::string_view separator = {}) const requires TextSequence<Ward> {
        return joinedInto<std::string, std::string_view>(separator);
    }

private:
    auto readAsCollection(auto&& block) const {
        // Counting and then slicing walks the elements twice, which a ward that can be walked only
        // once would not survive. The block must not answer iterators into `all`, which may end
        // with the hold.
        return this->read([&](const Ward& ward) { return block(elements::asCollection(ward)); });
    }

    Elements rearranged(auto&& rearrange) const {
        return this->read([&](const Ward& ward) {
            // The ward stays as it was, since `rearrange` gets only this array.
            Elements array = elements::array(ward);
            rearrange(array);
            return array;
        });
    }

    auto part(const auto& adaptor) const {
        if constexpr (Collection<Ward>) {
            // A collection is cut and collected during the hold. For any other ward the adaptor
            // wraps a snapshot, so elements are produced only as the caller walks.
            return this->read([&](const Ward& ward) { return sliceOf(ward, adaptor); });
        } else {
            return lazy() | adaptor;
        }
    }

    template <class Joined, class Piece>
    Joined joinedInto(const auto& separator) const {
        bool isFirst = true;
        return reduceInto(Joined(), [&](Joined& all, Piece piece) {
            // A flag is used because an empty result does not prove that no piece came before: an
            // empty text and then "a", joined with ",", must give ",a".
            if (!std::exchange(isFirst, false)) {
                elements::append(all, separator);
            }
            elements::append(all, piece);
        });
    }

    static Slice sliceOf(const Ward& ward, const auto& adaptor) {
        // `ref_view` lets the adaptor walk the ward in place, without copying it first. It refers
        // to the ward, so the slice is collected before the hold ends.
        return elements::collect<Slice>(std::ranges::ref_view(ward) | adaptor);
    }

    static Position startOfLast(Position length, const auto& all) {
        // With five elements, a length of 2 gives 3, where `suffix` starts and `dropLast` stops. A
        // length of 7 would give -2 and is raised to 0, so `suffix` answers everything and
        // `dropLast` an empty slice.
        return std::max<Position>(elements::count(all) - length, 0);
    }
};

} // namespace vosket

/*
 * Checks the reading operations that a box forwards to a sequence or collection ward. Most cases
 * go through a probe, so one line covers the result, the side of the lock and, where the ward can
 * be compared, that it is unchanged. The wards range from a sequence that may have no end to
 * forward-only, linked and contiguous collections, because the operations on offer, their result
 * types and sometimes their lock side depend on that. Later tests cover views that outlive the
 * box, moves of positions, and the process ending when a position leaves the ward.
 */
#include "sdk/internal/Utilities/DataProtector/ForwardedOperations.hpp"
#include "tests/sdk/DataProtector/Probe.hpp"

#include <forward_list>
#include <list>
#include <map>

namespace vosket::probe {
namespace {

using Ints = std::vector<int>;
using Texts = std::vector<std::string>;
constexpr auto none = std::nullopt;

/// From a number down to 1, or without end from a negative one. A sequence, but no collection.
struct Countdown {
    // The postfix increment returns nothing, which makes this an input iterator but no forward
    // iterator. That keeps Countdown a plain sequence without count().
    struct Iterator {
        using value_type = int;
        using difference_type = int;

        int operator*() const { return number; }
        Iterator& operator++() {
            --number;
            return *this;
        }
        void operator++(int) { --number; }
        // Only exactly 0 ends the walk. Starting at -1 the number moves away from it, which makes
        // the sequence endless for the tests.
        bool operator==(std::default_sentinel_t) const { return number == 0; }

        int number;
    };

    Iterator begin() const { return {from}; }
    std::default_sentinel_t end() const { return {}; }

    int from;
};

// 1 occurs twice, so searches from the front and from the back differ, and 4 is the only even
// number.
const Ints digits{3, 1, 4, 1, 5};
const Ints empty;
const std::list<int> linked{3, 1, 4, 1, 5};
const std::forward_list<int> forwardOnly{3, 1, 4};
// Countdown has no equality, so a probe around it checks the hold but not the value left behind.
constexpr Countdown four{4};
// An operation on this ward must stop by itself; one that looks for the end would keep a test from
// finishing.
constexpr Countdown endless{-1};

constexpr auto isOdd = [](int number) { return number % 2 != 0; };
constexpr auto isEven = [](int number) { return number % 2 == 0; };
constexpr auto sameParity = [](int a, int b) { return isOdd(a) == isOdd(b); };

// Copies a range into a vector, so that lazy views can be compared with plain lists of values.
template <class Range>
auto walk(Range&& range) {
    return elements::collect<std::vector<ElementOf<Range>>>(range);
}

// Asking inside a template turns a missing member into false, where a direct call on a concrete
// box would not compile.
template <class Ward>
concept OffersCount = requires(VDataProtector<Ward>& box) {
    box.count();
};

template <class Ward>
concept OffersLast = requires(VDataProtector<Ward>& box) {
    box.last();
};

template <class Ward>
concept OffersMin = requires(VDataProtector<Ward>& box) {
    box.min();
};

static_assert(OffersCount<std::forward_list<int>> && !OffersCount<Countdown> && !OffersCount<bool>);
static_assert(OffersLast<std::list<int>> && !OffersLast<std::forward_list<int>>);
// min() depends on the elements: the ints of a Countdown have an order, Countdowns themselves have
// none.
static_assert(OffersMin<Countdown> && !OffersMin<std::vector<Countdown>>);
// The box itself cannot be iterated; a walk goes through what makeIterator, lazy and similar
// operations return.
static_assert(!std::ranges::range<VDataProtector<Ints>>);

TEST(SequenceOperations, Transform) {
    const auto halfIfEven = [](int number) { return isEven(number) ? std::optional(number / 2) : none; };
    EXPECT_EQ(reads(four)->map([](int number) { return std::to_string(number); }), (Texts{"4", "3", "2", "1"}));
    EXPECT_EQ(reads(four)->compactMap(halfIfEven), (Ints{2, 1}));
    // An optional counts as a sequence of at most one element, so flatMap gives the same as
    // compactMap: 4 and 2 become 2 and 1, while 3 and 1 vanish.
    EXPECT_EQ(reads(four)->flatMap(halfIfEven), (Ints{2, 1}));
    // The elements 2 and 1 become the countdowns 2, 1 and 1, which are strung together.
    EXPECT_EQ(reads(Countdown{2})->flatMap([](int number) { return Countdown{number}; }), (Ints{2, 1, 1}));
    EXPECT_EQ(reads(four)->filter(isOdd), (Ints{3, 1}));
    // Filtering a list gives a list, whereas the sequence above gives a vector.
    EXPECT_EQ(reads(linked)->filter(isEven), std::list{4});
    // The start value comes first and the order is kept: 9, 94, 943, 9432, 94321.
    EXPECT_EQ(reads(four)->reduce(9, [](int sum, int number) { return sum * 10 + number; }), 94321);
    EXPECT_EQ(reads(four)->reduceInto(1, [](int& product, int number) { product *= number; }), 24);
    // The probe is destroyed while the exception unwinds, so the single hold and the unchanged
    // ward are checked here too.
    EXPECT_THROW(reads(digits)->map([](int) -> int { throw std::range_error("transform"); }), std::range_error);
}

TEST(SequenceOperations, Reorder) {
    EXPECT_EQ(reads(digits)->sorted(), (Ints{1, 1, 3, 4, 5}));
    EXPECT_EQ(reads(digits)->sorted(std::greater()), (Ints{5, 4, 3, 1, 1}));
    EXPECT_EQ(reads(four)->reversed(), (Ints{1, 2, 3, 4}));
    // A sequence is reversed into a vector, but a list gives a view that has to be walked.
    EXPECT_EQ(walk(reads(linked)->reversed()), (Ints{5, 1, 4, 1, 3}));
    // The order is random without a given generator, so only the set of elements can be checked.
    EXPECT_TRUE(std::ranges::is_permutation(reads(digits)->shuffled(), digits));

    std::mt19937 generator(1);
    // Starts from the same seed and yields the expected order through std::shuffle. That both
    // generators are equal at the end shows that the caller's own generator was advanced, by the
    // same number of draws.
    std::mt19937 twin(1);
    Ints expected = digits;
    std::shuffle(expected.begin(), expected.end(), twin);
    EXPECT_EQ(reads(digits)->shuffled(generator), expected);
    EXPECT_TRUE(generator == twin);
}

TEST(SequenceOperations, SearchAndCompare) {
    // The search has to stop at the first match, -2, since this ward has no end.
    EXPECT_EQ(reads(endless)->firstWhere(isEven), -2);
    EXPECT_EQ(reads(empty)->firstWhere(isEven), none);
    EXPECT_TRUE(reads(digits)->contains(4));
    EXPECT_FALSE(reads(digits)->contains(2));
    EXPECT_TRUE(reads(digits)->containsWhere(isEven));
    EXPECT_FALSE(reads(digits)->allSatisfy(isOdd));
    // No element contradicts the condition, so an empty ward satisfies it.
    EXPECT_TRUE(reads(empty)->allSatisfy(isOdd));
    EXPECT_EQ(reads(four)->min(), 1);
    EXPECT_EQ(reads(digits)->max(), 5);
    // The argument replaces less-than, so the minimum under greater is the largest element.
    EXPECT_EQ(reads(digits)->min(std::greater()), 5);
    EXPECT_EQ(reads(four)->max(std::greater()), 1);
    EXPECT_EQ(reads(empty)->max(), none);
    EXPECT_TRUE(reads(endless)->starts({-1, -2}));
    // The ward matches as far as it goes but is shorter than the prefix, which counts as no match.
    EXPECT_FALSE(reads(four)->starts({4, 3, 2, 1, 0}));
    EXPECT_TRUE(reads(digits)->starts({7, 7, 2}, sameParity));
    EXPECT_TRUE(reads(digits)->elementsEqual(linked));
    // forwardOnly equals the first three digits, so this fails only because the lengths differ.
    EXPECT_FALSE(reads(digits)->elementsEqual(forwardOnly));
    EXPECT_TRUE(reads(four)->elementsEqual({0, 1, 0, 1}, sameParity));
    // The first elements decide: 3 comes before 4, but not when the order is greater, as in the
    // next case.
    EXPECT_TRUE(reads(digits)->lexicographicallyPrecedes(four));
    EXPECT_FALSE(reads(digits)->lexicographicallyPrecedes(four, std::greater()));
}

TEST(SequenceOperations, PartsOfASequenceAndOfACollection) {
    // On a sequence, prefix and dropFirst give something still to be walked, while prefixWhile,
    // suffix and dropLast give finished vectors.
    EXPECT_EQ(walk(reads(endless)->prefix(2)), (Ints{-1, -2}));
    EXPECT_EQ(walk(reads(four)->dropFirst()), (Ints{3, 2, 1}));
    // Dropping must end at -2 without looking further, as the ward is endless.
    EXPECT_EQ(reads(endless)->dropWhile(isOdd).next(), -2);
    EXPECT_EQ(reads(endless)->prefixWhile(isOdd), Ints{-1});
    EXPECT_EQ(reads(four)->suffix(2), (Ints{2, 1}));
    EXPECT_EQ(reads(four)->dropLast(), (Ints{4, 3, 2}));

    EXPECT_EQ(reads(digits)->prefix(2), (Ints{3, 1}));
    // A count beyond the ward is cut to its size: a prefix of 9 from five digits is all of them,
    // and dropping 9 leaves nothing.
    EXPECT_EQ(reads(digits)->prefix(9), digits);
    EXPECT_EQ(reads(digits)->dropFirst(3), (Ints{1, 5}));
    EXPECT_EQ(reads(digits)->dropFirst(9), empty);
    EXPECT_EQ(reads(digits)->dropWhile(isOdd), (Ints{4, 1, 5}));
    EXPECT_EQ(reads(digits)->suffix(9), digits);
    EXPECT_EQ(reads(digits)->dropLast(9), empty);
}

TEST(SequenceOperations, Split) {
    // Separators at both ends and a doubled one in the middle create empty pieces in each place
    // where they can occur.
    const std::string text = ",a,,b,c,";
    EXPECT_EQ(reads(text)->split(','), (Texts{"a", "b", "c"}));
    // The limit counts splits that yield a piece. The leading comma gives only an omitted empty
    // piece and uses nothing up, so the one split falls after "a" and the remainder stays whole.
    EXPECT_EQ(reads(text)->split(',', 1), (Texts{"a", ",b,c,"}));
    EXPECT_EQ(reads(text)->split(',', 0), Texts{text});
    // Five commas make six pieces once empty ones are kept.
    EXPECT_EQ(reads(text)->split(',', 9, false), (Texts{"", "a", "", "b", "c", ""}));
    // Here the empty first piece is kept and uses up the single split, so the remainder begins at
    // "a".
    EXPECT_EQ(reads(text)->split(',', 1, false), (Texts{"", "a,,b,c,"}));
    EXPECT_EQ(reads(std::string())->split(','), Texts{});
    EXPECT_EQ(reads(four)->splitWhereSeparator(isEven), (std::vector<Ints>{{3}, {1}}));
}

TEST(SequenceOperations, Join) {
    const std::vector<Ints> nested{{1, 2}, {}, {3}};
    EXPECT_EQ(walk(reads(nested)->joined()), (Ints{1, 2, 3}));
    // The separator stands between neighbours even when one is empty, hence two zeros in a row.
    EXPECT_EQ(walk(reads(nested)->joined(Ints{0})), (Ints{1, 2, 0, 0, 3}));
    EXPECT_EQ(reads(Texts{"a", "b"})->joined(), "ab");
    EXPECT_EQ(reads(Texts{"", "a", "b"})->joined(", "), ", a, b");
    EXPECT_EQ(reads(Texts{})->joined(", "), "");
}

TEST(SequenceOperations, Walk) {
    EXPECT_EQ(reads(linked)->underestimatedCount(), 5);
    // A sequence cannot tell its length without a walk, so the estimate is 0 and the call returns
    // even for an endless ward.
    EXPECT_EQ(reads(endless)->underestimatedCount(), 0);
    EXPECT_EQ(reads(empty)->makeIterator().next(), none);
    EXPECT_EQ(reads(endless)->lazy().next(), -1);
    // Only the first pair is read, so numbering has to be lazy for this to return.
    EXPECT_EQ(*reads(endless)->enumerated().begin(), (std::pair<Position, int>(0, -1)));

    // A ward that is already an iterator comes back as its own type and is not wrapped in another
    // Snapshot.
    const Snapshot ownIterator(four);
    static_assert(std::same_as<decltype(reads(ownIterator)->makeIterator()), Snapshot<Countdown>>);
    EXPECT_EQ(reads(ownIterator)->makeIterator().next(), 4);

    Ints seen;
    // forEach holds the write side although it changes nothing, and so does
    // withContiguousStorageIfAvailable below.
    excludes(linked)->forEach([&](int number) { seen.push_back(number); });
    EXPECT_EQ(seen, digits);
    EXPECT_EQ(excludes(digits)->withContiguousStorageIfAvailable([](auto storage) { return walk(storage); }), digits);
    // A list has no contiguous storage, so the block must not run and the result is empty.
    EXPECT_FALSE(excludes(linked)->withContiguousStorageIfAvailable([](auto) { ADD_FAILURE(); }));
}

TEST(SequenceOperations, ViewsOutliveTheBoxAndMissLaterWrites) {
    // Lives on the heap so that the box can be destroyed before the views are read.
    auto box = std::make_unique<VDataProtector<Ints>>(Ints{7, 8});
    auto iterator = box->makeIterator();
    const auto lazy = box->lazy();
    const auto enumerated = box->enumerated();
    const auto reversed = box->reversed();
    // The write has to come after the views are taken and before the box goes. The 7 found below,
    // instead of 0, shows that the views hold their own elements.
    box->setElement(0, 0);
    box.reset();

    EXPECT_EQ(iterator.next(), 7);
    EXPECT_EQ(iterator.next(), 8);
    EXPECT_EQ(iterator.next(), none);
    EXPECT_EQ(walk(lazy | std::views::transform(std::negate())), (Ints{-7, -8}));
    EXPECT_EQ(walk(enumerated), (std::vector<std::pair<Position, int>>{{0, 7}, {1, 8}}));
    EXPECT_EQ(walk(reversed), (Ints{8, 7}));
}

TEST(SequenceOperations, EntriesOfAMapCanBeReordered) {
    using Entries = std::vector<std::pair<int, char>>;
    // The entries of a map have a const key and cannot be assigned, so reordering needs copies of
    // type std::pair<int, char>.
    const std::map<int, char> map{{1, 'z'}, {2, 'a'}};
    EXPECT_EQ(reads(map)->sorted([](const auto& a, const auto& b) { return a.second < b.second; }),
              (Entries{{2, 'a'}, {1, 'z'}}));
    EXPECT_EQ(reads(map)->suffix(1), (Entries{{2, 'a'}}));
}

TEST(CollectionOperations, ElementsAndSlices) {
    EXPECT_EQ(reads(forwardOnly)->count(), 3);
    EXPECT_FALSE(reads(forwardOnly)->isEmpty());
    EXPECT_TRUE(reads(empty)->isEmpty());
    EXPECT_EQ(reads(digits)->first(), 3);
    EXPECT_EQ(reads(empty)->first(), none);
    // A forward list has no subscript of its own; the box counts positions from its start.
    EXPECT_EQ((*reads(forwardOnly))[2], 4);
    EXPECT_EQ((*reads(forwardOnly))[HalfOpenRange(1, 3)], (Ints{1, 4}));
    EXPECT_EQ((*reads(digits))[ClosedRange(2, 4)], (Ints{4, 1, 5}));
    EXPECT_EQ((*reads(digits))[UnboundedRange()], digits);
    EXPECT_EQ(reads(digits)->prefixUpTo(2), (Ints{3, 1}));
    EXPECT_EQ(reads(digits)->prefixThrough(2), (Ints{3, 1, 4}));
    EXPECT_EQ(reads(digits)->suffixFrom(4), Ints{5});
    // The position equal to the count is a valid start and gives an empty suffix; one beyond it
    // ends the process.
    EXPECT_EQ(reads(digits)->suffixFrom(5), empty);
    EXPECT_EQ(reads(empty)->randomElement(), none);

    // The fixed seed repeats the same draws on every run. With 60 draws from three elements,
    // missing one of them has odds below one in a billion.
    std::mt19937 generator(1);
    std::map<int, int> draws;
    for (int draw = 0; draw < 60; ++draw) {
        ++draws[reads(forwardOnly)->randomElement(generator).value()];
    }
    EXPECT_EQ(walk(draws | std::views::keys), (Ints{1, 3, 4}));
}

TEST(CollectionOperations, Indices) {
    EXPECT_EQ(reads(digits)->startIndex(), 0);
    EXPECT_EQ(reads(digits)->endIndex(), 5);
    EXPECT_EQ(walk(reads(forwardOnly)->indices()), (std::vector<Position>{0, 1, 2}));
    EXPECT_EQ(reads(digits)->firstIndexOf(1), 1);
    EXPECT_EQ(reads(digits)->firstIndexOf(2), none);
    EXPECT_EQ(reads(digits)->firstIndexWhere(isEven), 2);
    // Distances carry a sign: from 5 back to 1 is -4.
    EXPECT_EQ(reads(digits)->distance(5, 1), -4);
    // Stepping past the last element is allowed, since 5 is the end index.
    EXPECT_EQ(reads(digits)->indexAfter(4), 5);
    EXPECT_EQ(reads(digits)->indexBefore(5), 4);
    EXPECT_EQ(reads(digits)->index(4, -3), 1);
}

TEST(CollectionOperations, MovesWithALimit) {
    struct Case {
        Position start, offset, limit;
        std::optional<Position> reached;
    };
    // The limit matters only when it lies in the direction of the move. From 1, a move by 2 may
    // land on limit 3, but a move by 3 would pass it and gives none. From 3, a move by 2 ignores
    // limit 1 behind it and reaches 5. A start on the limit permits only a move by 0.
    const std::vector<Case> cases{{1, 2, 3, 3},    {1, 3, 3, none},  {1, 99, 5, none}, {3, -2, 1, 1}, {3, -3, 1, none},
                                  {2, 1, 2, none}, {2, -1, 2, none}, {2, 0, 2, 2},     {3, 2, 1, 5},  {1, -1, 3, 0}};
    for (const auto& [start, offset, limit, reached] : cases) {
        SCOPED_TRACE(testing::Message() << start << " by " << offset << " up to " << limit);
        EXPECT_EQ(reads(digits)->index(start, offset, limit), reached);
        Position moved = start;
        EXPECT_EQ(excludes(digits)->formIndex(moved, offset, limit), reached.has_value());
        // A move that fails leaves the index on the limit, not at its start.
        EXPECT_EQ(moved, reached.value_or(limit));
    }
}

// The helper on each line is the point of the case: the list steps on the read side, the forward
// list and the vector on the write side. The shared index goes 1, 2, 3, then by 2 to 5, and back
// over 4 to 3.
TEST(CollectionOperations, OnlyABidirectionalWardStepsAnIndexOnTheReadSide) {
    Position index = 0;
    excludes(forwardOnly)->formIndexAfter(index);
    reads(linked)->formIndexAfter(index);
    excludes(digits)->formIndexAfter(index);
    // A move by an offset holds the write side even for the list.
    excludes(linked)->formIndex(index, 2);
    EXPECT_EQ(index, 5);
    reads(linked)->formIndexBefore(index);
    excludes(digits)->formIndexBefore(index);
    EXPECT_EQ(index, 3);
}

TEST(BidirectionalOperations, SearchFromTheEnd) {
    EXPECT_EQ(reads(linked)->last(), 5);
    EXPECT_EQ(reads(empty)->last(), none);
    EXPECT_EQ(reads(Ints{2, 4, 5})->lastWhere(isEven), 4);
    EXPECT_EQ(reads(linked)->lastIndexWhere(isOdd), 4);
    // Searching for a value from the end holds the write side, unlike the search by condition
    // above. Of the ones at 1 and 3 the later is found.
    EXPECT_EQ(excludes(linked)->lastIndexOf(1), 3);
    EXPECT_EQ(excludes(digits)->lastIndexOf(3), 0);
    EXPECT_EQ(excludes(digits)->lastIndexOf(2), none);
}

TEST(ReadingOperationsDeathTest, LeavingTheWardStops) {
    // One more than this does not fit in a Position, so prefixThrough(largest) and index(1,
    // largest) must be refused without an overflowing sum.
    constexpr Position largest = std::numeric_limits<Position>::max();
    const VDataProtector box(digits);
    EXPECT_DEATH(box[5], "Index 5 is out of range: the ward's count is 5");
    EXPECT_DEATH(box[-1], "Index -1 is out of range");
    // An upper bound of 5 would still be valid, because it is exclusive; 6 is the first that is
    // not.
    EXPECT_DEATH(box[HalfOpenRange(2, 6)], "Index 6 is out of range");
    EXPECT_DEATH(box.prefixThrough(largest), "is out of range");
    EXPECT_DEATH(box.suffixFrom(-1), "Index -1 is out of range");
    EXPECT_DEATH(box.indexBefore(0), "Index 0 moved by -1 is out of range");
    EXPECT_DEATH(box.index(1, largest), "is out of range");
    // Limit 1 lies behind the start and does not stop the move, so 3 + 3 = 6 runs past the count
    // of 5.
    EXPECT_DEATH(box.index(3, 3, 1), "Index 3 moved by 3 is out of range");
    EXPECT_DEATH(box.distance(0, 6), "Index 6 is out of range");
    // A count that is too large is cut to size, but a negative one ends the process.
    EXPECT_DEATH(box.dropFirst(-1), "Count -1 is negative");
}

} // namespace
} // namespace vosket::probe

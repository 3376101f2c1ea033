#include "sdk/internal/Utilities/DataProtector/ForwardedOperations.hpp"
#include "tests/sdk/DataProtector/Probe.hpp"

#include <array>
#include <forward_list>
#include <list>
#include <thread>

namespace vosket::probe {
namespace {

using namespace std::string_view_literals;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;
using Fixed = std::array<int, 3>;
constexpr auto none = std::nullopt;

const Ints digits{3, 1, 4};
const Ints empty;
const std::list<int> linked{3, 1, 4};
constexpr Fixed fixed{3, 1, 4};

constexpr auto isOdd = [](int number) { return number % 2 != 0; };

template <class Ward>
concept OffersAppend = requires(VDataProtector<Ward>& box) {
    box.append({});
};

template <class Ward>
concept OffersSort = requires(VDataProtector<Ward>& box) {
    box.sort();
};

template <class Ward>
concept OffersPopFirst = requires(VDataProtector<Ward>& box) {
    box.popFirst();
};

static_assert(OffersAppend<std::string> && !OffersAppend<Fixed> && !OffersAppend<std::string_view>);
static_assert(OffersSort<Fixed> && !OffersSort<std::list<int>> && !OffersSort<std::string_view>);
static_assert(OffersPopFirst<std::span<int>> && !OffersPopFirst<std::span<int, 3>> && !OffersPopFirst<Fixed>);

TEST(MutableOperations, ReplaceElements) {
    writes(linked, {3, 9, 4})->setElement(1, 9);
    EXPECT_EQ(writes(fixed, {3, 1, 5})->modifyElement(2, [](int& element) { return element++; }), 4);
    writes(fixed, {3, 8, 9})->setSlice(HalfOpenRange(1, 3), {8, 9});
    writes(digits, {7, 8, 9, 4})->setSlice(HalfOpenRange(0, 2), {7, 8, 9});
    writes(digits, {3, 1, 9, 4})->modifySlice(ClosedRange(0, 1), [](Ints& slice) { slice.push_back(9); });

    const auto zeroFirst = [](std::span<int> storage) { storage.front() = 0; };
    EXPECT_TRUE(writes(digits, {0, 1, 4})->withContiguousMutableStorageIfAvailable(zeroFirst));
    EXPECT_FALSE(excludes(linked)->withContiguousMutableStorageIfAvailable(zeroFirst));

    const auto zeroAndFail = [](Ints& slice) {
        slice.front() = 0;
        throw std::range_error("change");
    };
    EXPECT_THROW(writes(digits, {3, 0, 4})->modifySlice(ClosedRange(1, 2), zeroAndFail), std::range_error);
}

TEST(MutableOperations, Reorder) {
    writes(linked, {4, 1, 3})->swapAt(0, 2);
    writes(linked, {4, 1, 3})->reverse();
    writes(fixed, {1, 3, 4})->sort();
    writes(digits, {4, 3, 1})->sort(std::greater());
    EXPECT_EQ(writes(std::forward_list{1, 2, 1}, {2, 1, 1})->partition(isOdd), 1);

    std::mt19937 generator(1);
    std::mt19937 twin(1);
    const auto ordered = elements::collect<Ints>(std::views::iota(0, 40));
    Ints expected = ordered;
    std::ranges::shuffle(expected, twin);
    writes(ordered, expected)->shuffle(generator);
    EXPECT_TRUE(generator == twin);

    VDataProtector box(ordered);
    box.shuffle();
    EXPECT_NE(box.access(), ordered);
    EXPECT_EQ(box.sorted(), ordered);
}

TEST(MutableOperations, NoElementIsLostWhenTheCallersFunctionThrows) {
    const Texts words{"d", "c", "b", "a"};
    int calls = 0;
    const auto failsAtLast = [&](const auto&...) {
        return ++calls % 3 == 0 ? throw std::range_error("") : calls % 3 == 1;
    };
    VDataProtector box(words);
    EXPECT_THROW(box.sort(failsAtLast), std::range_error);
    EXPECT_THROW(box.removeAllWhere(failsAtLast), std::range_error);
    EXPECT_THROW(box.partition(failsAtLast), std::range_error);
    EXPECT_EQ(box.sorted(std::greater()), words);
}

TEST(RangeReplaceableOperations, Insert) {
    writes(digits, {3, 1, 4, 9})->append(9);
    writes(linked, {3, 1, 4, 8, 9})->appendContentsOf({8, 9});
    writes(digits, {3, 1, 4, 3, 1})->appendContentsOf(linked | std::views::filter(isOdd));
    writes(std::string("a"), "abc")->appendContentsOf("bc"sv);
    writes(linked, {3, 9, 1, 4})->insert(9, 1);
    writes(digits, {3, 1, 4, 9})->insert(9, 3);
    writes(digits, {8, 9, 3, 1, 4})->insertContentsOf({8, 9}, 0);
    writes(digits, {3, 7, 8, 9})->replaceSubrange(PartialRangeFrom{1}, {7, 8, 9});
    writes(linked, {9, 4})->replaceSubrange(HalfOpenRange(0, 2), Ints{9});
}

TEST(RangeReplaceableOperations, Remove) {
    EXPECT_EQ(writes(Texts{"a", "b", "c"}, {"a", "c"})->remove(1), "b");
    writes(linked, {3})->removeSubrange(ClosedRange(1, 2));
    writes(Ints{2, 1, 4, 3, 6}, {2, 4, 6})->removeAllWhere(isOdd);
    writes(linked, {})->removeAll(true);
    excludes(linked)->reserveCapacity(100);

    VDataProtector box(digits);
    box.reserveCapacity(100);
    box.removeAll(true);
    EXPECT_GE(box.v_read([](const Ints& ward) { return ward.capacity(); }), 100U);
    box.removeAll(false);
    EXPECT_EQ(box.v_read([](const Ints& ward) { return ward.capacity(); }), 0U);
}

TEST(EndRemovalOperations, OnAContainerAndOnAView) {
    EXPECT_EQ(writes(Texts{"a", "b"}, {"b"})->popFirst(), "a");
    EXPECT_EQ(writes(linked, {3, 1})->popLast(), 4);
    EXPECT_EQ(excludes(empty)->popFirst(), none);
    EXPECT_EQ(excludes(empty)->popLast(), none);
    EXPECT_EQ(writes(digits, {1, 4})->removeFirst(), 3);
    EXPECT_EQ(writes(digits, {3, 1})->removeLast(), 4);
    writes(linked, {4})->removeFirst(2);
    writes(digits, {})->removeLast(3);
    excludes(digits)->removeFirst(0);
    excludes(digits)->removeLast(0);

    EXPECT_EQ(writes("abc"sv, "bc")->popFirst(), 'a');
    writes("abc"sv, "a")->removeLast(2);

    Texts viewed{"a", "b"};
    EXPECT_EQ(VDataProtector(std::span(viewed)).popLast(), "b");
    EXPECT_EQ(viewed, (Texts{"a", "b"}));
}

TEST(ChangingOperations, NoneIsLostAmongThreads) {
    VDataProtector box(Ints{0});
    const auto work = [&] {
        for (int round = 0; round < 500; ++round) {
            box.append(1);
            box.modifyElement(0, [](int& total) { ++total; });
            EXPECT_EQ(box.lazy().back(), 1);
            box.removeLast();
        }
    };
    { const std::array threads{std::jthread(work), std::jthread(work), std::jthread(work)}; }
    EXPECT_EQ(box.access(), Ints{1500});
}

TEST(ChangingOperationsDeathTest, OnlyABoxFromALiteralHasAMutex) {
    using Box = VDataProtector<Ints>;
    const auto enterTwice = [](const Box& box) { box.v_read([&](const Ints&) { box.count(); }); };
    EXPECT_DEATH(enterTwice(Box::arrayLiteral({})), "pthread_mutex");
    EXPECT_EQ(Box::arrayLiteral({3, 1, 4}).access(), digits);

    const auto wardAndLock = [](const Box& box) {
        return box.v_read([](const Ints& ward) { return std::pair(ward, DispatchQueue::current()->label()); });
    };
    const std::string readWriteLock = VReadWriteLock().queue().label();
    EXPECT_EQ(wardAndLock(Box::repeating(7, 2)), std::pair(Ints{7, 7}, readWriteLock));
    EXPECT_EQ(wardAndLock(Box::fromSequence(linked)), std::pair(digits, readWriteLock));
}

TEST(ChangingOperationsDeathTest, LeavingTheWardStops) {
    VDataProtector box(digits);
    EXPECT_DEATH(box.setElement(3, 0), "Index 3 is out of range");
    EXPECT_DEATH(box.swapAt(0, -1), "Index -1 is out of range");
    EXPECT_DEATH(box.insert(0, 4), "Index 4 is out of range");
    EXPECT_DEATH(box.remove(3), "Index 3 is out of range");
    EXPECT_DEATH(box.removeSubrange(ClosedRange(0, 3)), "Index 3 is out of range");
    EXPECT_DEATH(box.removeLast(4), "Count 4 is out of range");
    EXPECT_DEATH(box.removeFirst(-1), "Count -1 is negative");
    EXPECT_DEATH(VDataProtector(Ints()).removeFirst(), "empty ward");
    EXPECT_DEATH(VDataProtector(Fixed()).setSlice(UnboundedRange(), {1}), "another length");
}

} // namespace
} // namespace vosket::probe

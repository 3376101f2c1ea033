/*
 * Checks the operations that a box forwards to sets and to wards made of bytes. One fixture turns
 * small numbers into elements of an ordered set, a hash set and an option set, so the same cases
 * run on all three. The byte tests search, copy and reset within contiguous and scattered storage,
 * with positions counted from the ward's start. The chosen probe helper states the side of the
 * lock: membership and relations read, while set algebra holds the write side even when it returns
 * a new set.
 */
#include "sdk/internal/Utilities/DataProtector/ForwardedOperations.hpp"
#include "tests/sdk/DataProtector/Probe.hpp"

#include <array>
#include <deque>
#include <list>
#include <set>
#include <unordered_set>

namespace {
// The fixed underlying type lets the enumeration hold any combination of bits without named
// values.
enum class Bits : unsigned {};
}

// Must come before the first use that asks whether Bits is an option set, because a specialization
// declared after such a use is ill-formed.
template <>
inline constexpr bool platform::isOptionSet<Bits> = true;

namespace vosket::probe {
namespace {

constexpr auto none = std::nullopt;

/// Builds each kind of set from small numbers.
template <class Set>
class EverySet : public testing::Test {
protected:
    // An element of an option set is itself a set with one bit: 2 becomes 1 << 2, which is 4. The
    // number must stay below the width of unsigned.
    static auto element(int number) {
        if constexpr (OptionSet<Set>) {
            return Set(1U << number);
        } else {
            return number;
        }
    }

    static Set of(std::same_as<int> auto... numbers) {
        if constexpr (OptionSet<Set>) {
            // The fold starts from the empty set, so it also works for no numbers at all: of(1, 2)
            // is 0 | 2 | 4, which is 6.
            return (Set() | ... | element(numbers));
        } else {
            return {numbers...};
        }
    }
};

using Sets = testing::Types<std::set<int>, std::unordered_set<int>, Bits>;
TYPED_TEST_SUITE(EverySet, Sets, );

TYPED_TEST(EverySet, Members) {
    // In a typed test the fixture is a dependent base, so its helpers are found only through this.
    const TypeParam set = this->of(1, 2);
    const auto two = this->element(2);
    const auto three = this->element(3);
    EXPECT_TRUE(reads(set)->contains(two));
    EXPECT_FALSE(reads(set)->contains(three));
    // Inserting a present element reports false together with the element already there, and the
    // ward stays as it was.
    EXPECT_EQ(excludes(set)->insert(two), (Insertion{false, two}));
    EXPECT_EQ(writes(set, this->of(1, 2, 3))->insert(three), (Insertion{true, three}));
    EXPECT_EQ(writes(set, this->of(1))->remove(two), two);
    EXPECT_EQ(excludes(set)->remove(three), none);
    // update returns the element it replaced, or none if the element is new, as in the next case.
    EXPECT_EQ(excludes(set)->update(two), two);
    EXPECT_EQ(writes(set, this->of(1, 2, 3))->update(three), none);
}

TYPED_TEST(EverySet, Algebra) {
    const TypeParam set = this->of(1, 2);
    const TypeParam other = this->of(2, 3);
    // The trailing underscore is needed because union is a keyword.
    EXPECT_EQ(excludes(set)->union_(other), this->of(1, 2, 3));
    EXPECT_EQ(excludes(set)->intersection(other), this->of(2));
    EXPECT_EQ(excludes(set)->symmetricDifference(other), this->of(1, 3));
    EXPECT_EQ(excludes(set)->subtracting(other), this->of(1));
    // The forming variants give the same four results but store them in the ward, which the probes
    // compare at the end.
    writes(set, this->of(1, 2, 3))->formUnion(other);
    writes(set, this->of(2))->formIntersection(other);
    writes(set, this->of(1, 3))->formSymmetricDifference(other);
    writes(set, this->of(1))->subtract(other);
}

TYPED_TEST(EverySet, Relations) {
    const TypeParam set = this->of(1, 2);
    // Writes one sign for each relation that holds, so comparing a single string also proves that
    // the others do not hold.
    const auto relationsTo = [&](const TypeParam& other) {
        return std::string() + (reads(set)->isSubset(other) ? "⊆" : "") +
               (reads(set)->isStrictSubset(other) ? "⊂" : "") + (reads(set)->isSuperset(other) ? "⊇" : "") +
               (reads(set)->isStrictSuperset(other) ? "⊃" : "") + (reads(set)->isDisjoint(other) ? "∅" : "");
    };
    // Equal sets contain each other, but neither does so strictly.
    EXPECT_EQ(relationsTo(this->of(1, 2)), "⊆⊇");
    EXPECT_EQ(relationsTo(this->of(1, 2, 3)), "⊆⊂");
    EXPECT_EQ(relationsTo(this->of(2)), "⊇⊃");
    // An overlap in 2 without containment satisfies none of the five relations.
    EXPECT_EQ(relationsTo(this->of(2, 3, 4)), "");
    EXPECT_EQ(relationsTo(this->of(3)), "∅");
}

TEST(SetOperations, InsertKeepsAnEquivalentElementAndUpdateReplacesIt) {
    using ByTens = std::set<int, decltype([](int a, int b) { return a / 10 < b / 10; })>;
    // 11 and 12 both give 1 when divided by 10 and so are equivalent here. The probe compares the
    // elements with ==, so it can still tell which of them the set kept.
    EXPECT_EQ(excludes(ByTens{11})->insert(12), (Insertion{false, 11}));
    EXPECT_EQ(writes(ByTens{11}, {12})->update(12), 11);
    EXPECT_TRUE(reads(ByTens{11})->contains(12));
}

using Bytes = std::vector<unsigned char>;
// The pattern 1, 2 occurs at 0 and at 3, so the first and the last match differ.
const Bytes bytes{1, 2, 3, 1, 2, 4};
const std::list<unsigned char> scattered{1, 2, 3};

TEST(DataOperations, Search) {
    const Data pattern = dataFromText("\x01\x02");
    EXPECT_EQ(reads(bytes)->firstRange(pattern), PositionRange(0, 2));
    EXPECT_EQ(reads(bytes)->lastRange(pattern), PositionRange(3, 5));
    EXPECT_EQ(reads(bytes)->firstRange(pattern, PartialRangeFrom{1}), PositionRange(3, 5));
    // The match at 3 ends at 5 and crosses the bound 4, so the one at 0 is the last that fits
    // entirely.
    EXPECT_EQ(reads(bytes)->lastRange(pattern, PartialRangeUpTo{4}), PositionRange(0, 2));
    // The first match begins before 1 and the second ends after 4, so neither lies inside.
    EXPECT_EQ(reads(bytes)->firstRange(pattern, HalfOpenRange(1, 4)), none);
    // An empty pattern counts as not found, not as a match at 0.
    EXPECT_EQ(reads(bytes)->firstRange(Data()), none);
    EXPECT_EQ(reads(scattered)->lastRange(Bytes{2, 3}), PositionRange(1, 3));
}

TEST(DataOperations, Copy) {
    // Parentheses make this seven bytes of value 9. The last one survives the copy of six and
    // shows that nothing was written beyond them.
    Bytes typed(7, 9);
    EXPECT_EQ(excludes(bytes)->copyBytes(typed), 6);
    EXPECT_EQ(typed, (Bytes{1, 2, 3, 1, 2, 4, 9}));
    // The range selects bytes of the ward; they land at the start of the buffer, so 2 and 4
    // replace its first two.
    excludes(bytes)->copyBytes(typed, ClosedRange(4, 5));
    EXPECT_EQ(typed, (Bytes{2, 4, 3, 1, 2, 4, 9}));
    // The span moves the target to the buffer's end. The list is copied on the read side, the
    // vector above on the write side.
    EXPECT_EQ(reads(scattered)->copyBytes(std::span(typed).last(2), ClosedRange(0, 1)), 2);
    EXPECT_EQ(typed, (Bytes{2, 4, 3, 1, 2, 1, 2}));

    Data raw(2);
    EXPECT_EQ(reads(bytes)->copyBytes(raw, 2), 2);
    EXPECT_EQ(raw, dataFromText("\x01\x02"));
    // Only one byte is left from position 5 on, so the second byte of the buffer keeps its old
    // value.
    EXPECT_EQ(reads(bytes)->copyBytes(raw, PartialRangeFrom{5}), 1);
    EXPECT_EQ(raw, dataFromText("\x04\x02"));

    // Sizes count bytes, not elements: one 16-bit number takes two. Equal bytes give 0x0707 in
    // either byte order.
    std::array<std::uint16_t, 1> wide{};
    EXPECT_EQ(reads(Bytes{7, 7, 7})->copyBytes(wide, 2), 2);
    EXPECT_EQ(wide.front(), 0x0707);
}

TEST(DataOperations, RegionsResetAndLentBytes) {
    EXPECT_EQ(reads(Bytes{'a', 'b'})->regions(), std::vector<Data>{dataFromText("ab")});
    // The nodes of a list are not adjacent, so each byte is a region of its own.
    EXPECT_EQ(reads(scattered)->regions().size(), 3U);
    // A deque stores its elements in blocks whose size depends on the library. Hence a loose
    // bound, which still excludes one region per byte, and a join that shows nothing missing or
    // repeated.
    const std::vector<Data> blocks = reads(std::deque<std::byte>(5000, std::byte('x')))->regions();
    EXPECT_LT(blocks.size(), 100U);
    EXPECT_EQ(elements::collect<Data>(blocks | std::views::join), Data(5000, std::byte('x')));

    // Resetting zeroes the two bytes in place; the ward keeps its length of six.
    writes(bytes, {1, 0, 0, 1, 2, 4})->resetBytes(ClosedRange(1, 2));
    EXPECT_EQ(excludes(std::string("text"))->withUnsafeBytes(textFromData), "text");
}

TEST(DataOperationsDeathTest, NothingIsCopiedOutOfBounds) {
    VDataProtector box(bytes);
    Data small(5);
    Data large(9);
    // A buffer that is too small ends the process instead of receiving a shortened copy.
    EXPECT_DEATH(box.copyBytes(small), "A buffer of 5 bytes is too small for 6");
    // Nine bytes would hold the copy, so only the count of 7, one more than the ward has, can be
    // the reason here.
    EXPECT_DEATH(box.copyBytes(large, 7), "Count 7 is out of range");
    EXPECT_DEATH(box.resetBytes(HalfOpenRange(0, 7)), "Index 7 is out of range");
}

} // namespace
} // namespace vosket::probe

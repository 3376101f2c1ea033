/*
 * Checks that a VDataProtector holds its lock once per operation, on the expected side, and leaves
 * the right value behind. Single operations go through the helpers of Probe.hpp, whose temporary
 * box does these checks in its destructor. Boxes with real locks then show what a recording lock
 * cannot: lost or half-seen writes, and a second entry that ends the process. The other tests
 * cover comparison, exceptions, coding and the bounds of ranges.
 */
#include "sdk/internal/Utilities/DataProtector/ProtectorCoding.hpp"
#include "sdk/internal/Utilities/DataProtector/ProtectorRanges.hpp"
#include "sdk/internal/Utilities/DataProtector/VProtectorActionsProtocol.hpp"
#include "tests/sdk/DataProtector/Probe.hpp"

#include <thread>

namespace vosket::probe {
namespace {

struct Record {
    std::string description() const { return name; }
    std::string debugDescription() const { return "Record " + name; }
    std::pair<std::string, int> customMirror() const { return {"number", number}; }
    bool operator==(const Record&) const = default;

    std::string name;
    int number = 0;
};

const Record record{"one", 1};

static_assert(VProtectorActionsProtocol<VDataProtector<Record>>);
// Record defines equality but no order, so its box must not be ordered either.
static_assert(std::totally_ordered<VDataProtector<int>> && !std::totally_ordered<VDataProtector<Record>>);
static_assert(!Describable<VDataProtector<int>> && !Encodable<VDataProtector<Record>>);

// A probe is a temporary that lives to the end of its full expression, so its destructor runs
// after the operation has returned. It compares the whole list of holds with a single side, so a
// second or nested hold fails the case too.
TEST(DataProtector, EachOperationIsOneHoldOnItsSide) {
    EXPECT_EQ(reads(record)->v_read(&Record::name), "one");
    EXPECT_EQ(reads(record)->description(), "one");
    EXPECT_EQ(reads(record)->debugDescription(), "Record one");
    EXPECT_EQ(reads(record)->customMirror().second, 1);
    EXPECT_EQ(rangeUpTo(*reads(4)).upperBound, 4);
    EXPECT_EQ(rangeThrough(*reads(4)).upperBound, 4);
    EXPECT_EQ(rangeFrom(*reads(4)).lowerBound, 4);

    EXPECT_EQ(entersCriticalSection(4)->access(), 4);
    EXPECT_EQ(entersCriticalSection(4)->projectedValue().wrappedValue(), 4);
    EXPECT_EQ(entersCriticalSection(record)->member(&Record::name), "one");
    // Each operand is its own probe with its own lock, so this demands one hold from both boxes.
    EXPECT_TRUE(*entersCriticalSection(1) != *entersCriticalSection(2));
    EXPECT_EQ(closedRange(*entersCriticalSection(1), *entersCriticalSection(2)), ClosedRange(1, 2));
    EXPECT_EQ(halfOpenRange(*entersCriticalSection(1), *entersCriticalSection(2)), HalfOpenRange(1, 2));

    // The block's result reaches the caller: ward++ yields the old 4, while the probe finds 5 in
    // the box.
    EXPECT_EQ(writes(4, 5)->v_write([](int& ward) { return ward++; }), 4);
    writes(4, 5)->overwrite(5);
    writes(4, 5)->setWrappedValue(5);
    writes(record, {"two", 1})->setMember(&Record::name, "two");
    // Hashing holds the write side although it leaves the ward at 4, hence excludes and not reads.
    EXPECT_EQ(excludes(4)->hashValue(), VDataProtector(4).hashValue());
    EXPECT_NE(excludes(4)->hashValue(), VDataProtector(5).hashValue());
}

TEST(DataProtector, ComparesLikeItsWardEvenWithItself) {
    const VDataProtector one(1);
    // The other box keeps its default lock, so the comparison also spans two kinds of lock.
    const auto two = VDataProtector<int>::wardWithUnfairLock(2);
    const auto relations = [](const auto& a, const auto& b) { return std::tuple(a == b, a<b, a <= b, a> b, a >= b); };
    EXPECT_EQ(relations(one, two), relations(1, 2));
    EXPECT_EQ(relations(two, one), relations(2, 1));
    // Nested holds of one unfair lock stop the process, so a box can be compared with itself only
    // if the operator does not nest them.
    EXPECT_EQ(relations(two, two), relations(2, 2));
}

TEST(DataProtector, AChangeBeforeAnErrorStays) {
    VDataProtector box(1, "label");
    // Assigns before it throws, to tell a write that keeps its change from one that rolls back.
    const auto changeAndFail = [](int& ward) {
        ward = 2;
        throw std::range_error("block");
    };
    EXPECT_THROW(box.v_write(changeAndFail), std::range_error);
    // This read also needs the write hold to have ended with the exception.
    EXPECT_EQ(box.access(), 2);
}

TEST(DataProtector, ReachesTheMembersOfASharedObject) {
    const auto shared = std::make_shared<Record>(record);
    VDataProtector box(shared);
    // setMember follows the pointer and changes the object, so the change is visible through
    // shared, which bypasses the lock.
    box.setMember(&Record::number, 2);
    EXPECT_EQ(shared->number, 2);
    EXPECT_EQ(box.member(&Record::number), 2);
}

TEST(DataProtector, AReplacedValueMayUseTheBoxWhileItIsDestroyed) {
    struct Owner {
        std::shared_ptr<void> resource;
    };
    // A mutex lock refuses a second entry by its own thread, so an old value destroyed inside the
    // write hold would end the process when its deleter reads the box.
    auto box = VDataProtector<Owner>::wardWithMutexLock({});
    int releases = 0;
    const auto usesTheBox = [&] {
        // A shared_ptr made with a deleter runs it even for a null pointer, once its last owner
        // goes.
        return std::shared_ptr<void>(nullptr, [&](void*) { box.v_read([&](const Owner&) { ++releases; }); });
    };
    // This replaces an empty Owner and releases nothing. setMember then releases the first
    // resource and the last overwrite the second, which gives 2 and leaves no deleter to run when
    // the box itself is destroyed.
    box.overwrite({usesTheBox()});
    box.setMember(&Owner::resource, usesTheBox());
    box.overwrite({});
    EXPECT_EQ(releases, 2);
}

TEST(DataProtector, NoWriteIsLostAndNoReaderSeesHalfOfOne) {
    auto box = VDataProtector<Record>::wardWithReadWriteLock({"0", 0});
    const auto work = [&] {
        for (int round = 0; round < 1000; ++round) {
            // Both fields change in one hold, so a reader that finds them unequal has seen half a
            // write.
            box.v_write([](Record& ward) { ward.name = std::to_string(++ward.number); });
            const Record seen = round % 2 == 0 ? box.access() : box.v_read(std::identity());
            ASSERT_EQ(seen.name, std::to_string(seen.number));
        }
    };
    { const std::array threads{std::jthread(work), std::jthread(work), std::jthread(work)}; }
    // The array of threads has joined at the end of its block, so all 3 * 1000 increments are
    // done.
    EXPECT_EQ(box.member(&Record::number), 3000);
}

TEST(DataProtector, IsCodedUnderOneKey) {
    const Value coded = Dictionary{{"ward", 5}};
    EXPECT_EQ(encode(*reads(5)), coded);
    EXPECT_EQ(Decoder(coded).decode<VDataProtector<int>>().access(), 5);

    // Differs from the expected key only in its capital letter, so keys must match exactly.
    const Value otherKey = Dictionary{{"Ward", 5}};
    try {
        Decoder(otherKey).decode<VDataProtector<int>>();
        ADD_FAILURE() << "Decoded without the key";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), DecodingError::Kind::keyNotFound);
    }
}

TEST(DataProtectorDeathTest, HasTheLockThatItsMakerNames) {
    using Box = VDataProtector<int>;
    // Enters the box again from within a hold. The message with which the process ends tells which
    // lock the box has.
    const auto enterTwice = [](const Box& box) { box.v_read([&](int) { box.access(); }); };
    const Value coded = Dictionary{{"ward", 5}};
    EXPECT_DEATH(enterTwice(Box::wardWithMutexLock(1)), "pthread_mutex");
    // A decoded box has the mutex lock, unlike a directly constructed one, which has the
    // read-write lock.
    EXPECT_DEATH(enterTwice(Decoder(coded).decode<Box>()), "pthread_mutex");
    EXPECT_DEATH(enterTwice(Box::wardWithUnfairLock(1)), "unfair lock");

    // The block runs with the lock's queue as the current one, so the label identifies the lock
    // from inside a read.
    const auto label = [](const Box& box) { return box.v_read([](int) { return DispatchQueue::current()->label(); }); };
    EXPECT_EQ(label(Box(1)), "com.vosket.sdk.readWriteLock");
    EXPECT_EQ(label(Box(1, "whole label")), "whole label");
}

TEST(DataProtectorDeathTest, ARangeNeedsItsBoundsInOrder) {
    // The bounds are wards and known only at run time; a reversed pair ends the process instead of
    // giving an empty range.
    EXPECT_DEATH(closedRange(VDataProtector(2), VDataProtector(1)), "lower bound exceeds");
}

} // namespace
} // namespace vosket::probe

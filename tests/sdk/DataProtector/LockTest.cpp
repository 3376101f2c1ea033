/*
 * Runs shared tests over three lock types and then checks what sets them apart. The typed tests
 * demand that results and exceptions pass through and that writes and critical sections run alone.
 * Further tests cover the read-write lock with its shared readers and asynchronous writes, and the
 * exclusive locks, which stop the process when their holder enters again. The last test applies
 * the free v_withCriticalSection to standard mutexes.
 */
#include "sdk/internal/Utilities/DataProtector/LockProtocols.hpp"
#include "sdk/internal/Utilities/DataProtector/VPThreadMutexLock.hpp"
#include "sdk/internal/Utilities/DataProtector/VReadWriteLock.hpp"
#include "sdk/internal/Utilities/DataProtector/VUnfairLock.hpp"
#include "tests/support/Waiting.hpp"

#include <gtest/gtest.h>

#include <future>
#include <latch>
#include <thread>

namespace vosket {
namespace {

static_assert(VReadWriteLockProtocol<VReadWriteLock> && !VReadWriteLockProtocol<VUnfairLock>);
// A standard mutex meets the locking protocol without being a ProtectorLock, so the two concepts
// must stay distinct.
static_assert(VLockingProtocol<std::mutex> && VLockingProtocol<std::recursive_mutex> && !ProtectorLock<std::mutex>);

template <class Lock>
class EveryLock : public testing::Test {};

using Locks = testing::Types<VReadWriteLock, VUnfairLock, VPThreadMutexLock>;
// The empty last argument stands for the macro's optional name generator; without the comma some
// compilers warn about a missing variadic argument.
TYPED_TEST_SUITE(EveryLock, Locks, );

TYPED_TEST(EveryLock, PassesErrorsOnAndIsFreeAfterwards) {
    TypeParam lock;
    // The written return type makes each call take the path that delivers a result; a body that
    // only throws would be deduced as void.
    const auto fail = []() -> int { throw std::range_error("block"); };
    EXPECT_THROW(lock.v_read(fail), std::range_error);
    EXPECT_THROW(lock.v_write_sync(fail), std::range_error);
    EXPECT_THROW(lock.v_withCriticalSection(fail), std::range_error);
    // A hold left behind by one of the errors above would keep this write from entering.
    EXPECT_EQ(lock.v_write_sync([] { return 7; }), 7);
}

TYPED_TEST(EveryLock, WritesAndCriticalSectionsRunAlone) {
    constexpr int rounds = 2000;
    TypeParam lock;
    int first = 0;
    int second = 0;
    // The yield between the increments widens the moment in which first is ahead of second, so
    // that a missing exclusion is likely to show.
    const auto advance = [&] {
        ++first;
        std::this_thread::yield();
        ++second;
    };
    // The thread gets its own copy of step, but what step captured by reference must outlive the
    // thread.
    const auto repeat = [](auto step) {
        return std::jthread([step] {
            for (int round = 0; round < rounds; ++round) {
                step();
            }
        });
    };
    {
        // The three threads compete for one lock, and the enclosing block joins them before the
        // total is read.
        const auto writer = repeat([&] { lock.v_write_sync(advance); });
        const auto visitor = repeat([&] { lock.v_withCriticalSection(advance); });
        const auto reader = repeat([&] { ASSERT_TRUE(lock.v_read([&] { return first == second; })); });
    }
    // Two threads advance 2000 times each, so 4000 is reached only if no increment is lost.
    EXPECT_EQ(first, 2 * rounds);
}

TEST(ReadWriteLock, ReadersShareIt) {
    const VReadWriteLock lock;
    // Each reader waits inside its hold for the other one. If reads excluded each other, the test
    // would hang rather than fail.
    std::latch bothInside(2);
    const auto meet = [&] { lock.v_read([&] { bothInside.arrive_and_wait(); }); };
    const std::jthread other(meet);
    meet();
}

TEST(ReadWriteLock, CopiesAreOneLockAndNamesakesAreNot) {
    const VReadWriteLock lock;
    EXPECT_EQ(lock.queue().label(), "com.vosket.sdk.readWriteLock");
    EXPECT_EQ(lock.queue().qualityOfService(), QualityOfService::userInteractive);
    EXPECT_EQ(VReadWriteLock("whole label").queue().label(), "whole label");
    EXPECT_EQ(VReadWriteLock(lock).queue(), lock.queue());
    // Both locks carry the default label. If the label decided identity, the inner write would
    // wait for the outer one forever.
    EXPECT_TRUE(lock.v_write_sync([] { return VReadWriteLock().v_write_sync([] { return true; }); }));
}

TEST(ReadWriteLock, AnAsynchronousWriteWaitsForReadersAndCompletesOnTheMainQueue) {
    const VReadWriteLock lock;
    bool written = false;
    std::optional<DispatchQueue> completedOn;
    lock.v_read([&] {
        // The write is queued while this thread is still reading, so it cannot begin before the
        // block returns, and checking written here is no race.
        lock.v_write_async([&] { written = true; }, [&] { completedOn = DispatchQueue::current(); });
        EXPECT_FALSE(written);
    });
    // This read is submitted after the write and therefore sees its result.
    EXPECT_TRUE(lock.v_read([&] { return written; }));
    // The completion is separate from the write and may come later, so it has to be waited for.
    ASSERT_TRUE(support::waitUntil([&] { return completedOn.has_value(); }));
    EXPECT_EQ(completedOn, DispatchQueue::main());
}

TEST(ReadWriteLock, AnAsynchronousWriteTakesAnotherTargetOrNoCompletion) {
    const VReadWriteLock lock;
    const DispatchQueue target("target");
    std::string steps;
    std::optional<DispatchQueue> completedOn;
    lock.v_write_async([&] { steps += 'a'; });
    lock.v_write_async([&] { steps += 'b'; }, target, [&] { completedOn = DispatchQueue::current(); });
    EXPECT_EQ(lock.v_read([&] { return steps; }), "ab");
    // The sync passes through the queue that runs the completion, so it reads completedOn behind
    // it. This relies on the completion being queued there by the time the read above returns.
    EXPECT_EQ(target.sync([&] { return completedOn; }), target);
}

TEST(LockDeathTest, EnteringAnExclusiveLockAgainStops) {
    // Even two reads by one thread collide here, because these locks do not share their read side.
    const auto readTwice = [](auto&& lock) { lock.v_read([&] { lock.v_read([] {}); }); };
    EXPECT_DEATH(readTwice(VPThreadMutexLock()), "Failed to lock pthread_mutex");
    EXPECT_DEATH(readTwice(VUnfairLock()), "locked again by the thread that holds it");
}

TEST(CriticalSection, HoldsAStandardMutexOnlyWhileTheBlockRuns) {
    std::mutex mutex;
    // Tries the mutex from another thread, since try_lock by the thread that already owns a
    // std::mutex is undefined. The temporary unique_lock gives the mutex back at once.
    const auto isFree = [&] {
        return std::async(std::launch::async, [&] { return std::unique_lock(mutex, std::try_to_lock).owns_lock(); })
            .get();
    };
    // isFree is itself the block, so it runs while the mutex is held and must report false.
    EXPECT_FALSE(v_withCriticalSection(mutex, isFree));
    EXPECT_THROW(v_withCriticalSection(mutex, [] { throw std::range_error("block"); }), std::range_error);
    EXPECT_TRUE(isFree());

    std::recursive_mutex recursive;
    // The nested call enters a mutex its thread already holds, which only a recursive one permits:
    // 1 from the inner block plus 1 gives 2.
    EXPECT_EQ(v_withCriticalSection(recursive, [&] { return v_withCriticalSection(recursive, [] { return 1; }) + 1; }),
              2);
}

} // namespace
} // namespace vosket

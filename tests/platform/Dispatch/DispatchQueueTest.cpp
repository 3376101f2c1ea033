/*
 * Tests dispatch queues for order, barriers, lifetime, blocked workers, signals, and what becomes
 * of queued work at exit and after a fork. Several tests use a final sync as a fence: it returns
 * after the work queued before it, so plain variables can be read without a lock. The tests about
 * exit and fork run their scenario in a child process and judge its exit status and error output.
 */
#include "platform/Dispatch/DispatchQueue.hpp"

#include "platform/Dispatch/RunLoop.hpp"
#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <future>
#include <latch>
#include <numeric>
#include <thread>

namespace platform {
namespace {

using testing::ElementsAre;

DispatchQueue concurrentQueue() {
    return DispatchQueue("concurrent", QualityOfService::default_, DispatchQueue::Kind::concurrent);
}

TEST(DispatchQueue, SerialWorkKeepsItsOrderAndSurvivesExceptions) {
    const DispatchQueue queue("serial");
    std::vector<int> order;
    for (int step = 0; step < 2000; ++step) {
        const auto record = [&order, step] { order.push_back(step); };
        // Every hundredth step, twenty in all, goes through sync, so that both ways in must keep
        // one common order. The vector has no lock but the queue.
        step % 100 == 0 ? queue.sync(record) : queue.async(record);
    }
    // An exception in an async task has no caller to go to and must not stop the queue, whereas
    // one from a sync block must reach its caller.
    queue.async([] { throw std::runtime_error("from a task"); });
    EXPECT_THROW(queue.sync([] { throw std::logic_error("from a block"); }), std::logic_error);

    std::vector<int> expected(2000);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(queue.sync([&] { return order; }), expected);
}

TEST(DispatchQueue, ReadersOverlapButNeverOvertakeABarrier) {
    const auto queue = concurrentQueue();
    // Opens only when both async readers and the sync block are inside at once. A queue that ran
    // them one by one would hang here.
    std::latch together(3);
    std::atomic<int> readers = 0;
    int readersBeforeBarrier = 0;
    for (int reader = 0; reader < 2; ++reader) {
        queue.async([&] {
            together.arrive_and_wait();
            ++readers;
        });
    }
    queue.sync([&] {
        // Queued while no reader can have passed the latch. If the barrier overtook one of them,
        // it would record fewer than 3.
        queue.async([&] { readersBeforeBarrier = readers; }, DispatchFlags::barrier);
        together.arrive_and_wait();
        ++readers;
    });
    EXPECT_EQ(queue.sync([&] { return readersBeforeBarrier; }), 3);
}

TEST(DispatchQueue, BarriersRunAloneUnderContention) {
    const auto queue = concurrentQueue();
    int first = 0;
    int second = 0;
    // Two plain increments, so that a reader overlapping a write could see the numbers differ.
    const auto write = [&] {
        ++first;
        ++second;
    };
    const auto read = [&] { EXPECT_EQ(first, second); };
    {
        // The threads are joined at the end of this scope, so all their work is queued before the
        // count is read.
        std::array<std::jthread, 4> threads;
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                for (int round = 0; round < 1000; ++round) {
                    queue.sync(read);
                    queue.async(write, DispatchFlags::barrier);
                    queue.async(read);
                    queue.sync(write, DispatchFlags::barrier);
                }
            });
        }
    }
    // Four threads with 1000 rounds of two writes each make 8000. As a barrier, this read also
    // waits for the async writes still queued.
    EXPECT_EQ(queue.sync([&] { return first; }, DispatchFlags::barrier), 8000);
}

TEST(DispatchQueue, CurrentIsTheInnermostQueue) {
    const DispatchQueue outer("outer");
    const DispatchQueue inner("inner");
    std::vector<std::string> labels;
    const auto record = [&] {
        labels.push_back(DispatchQueue::current() ? DispatchQueue::current()->label() : "none");
    };

    std::thread(record).join();
    outer.async([&] {
        inner.sync(record);
        // After the nested sync, the current queue must be the outer one again.
        record();
    });
    // Waits for the outer task, since the main thread appends to the same vector next.
    outer.sync([] {});
    record();
    EXPECT_THAT(labels, ElementsAre("none", "inner", "outer", "main"));
}

TEST(DispatchQueue, WorkOutlivesItsQueue) {
    std::promise<void> released;
    std::atomic<bool> ran = false;
    {
        const DispatchQueue queue("short-lived");
        // Holds the queue up, so that the second task is still waiting when the queue object goes
        // out of scope. The gate opens only after that.
        queue.async([gate = released.get_future().share()] { gate.wait(); });
        queue.async([&] { ran = true; });
    }
    released.set_value();
    EXPECT_TRUE(support::waitUntil([&] { return ran.load(); }));
}

TEST(DispatchQueue, WorkersThatWaitForTheMainThreadStarveNobody) {
    const auto queue = concurrentQueue();
    constexpr int blocked = 50;
    int served = 0;
    for (int task = 0; task < blocked; ++task) {
        // Each task occupies a worker until the main thread serves its block, which cannot happen
        // before waitUntil runs the main loop.
        queue.async([&] { DispatchQueue::main().sync([&] { served += RunLoop::isMainThread() ? 1 : 0; }); });
    }
    const DispatchQueue other("other");
    // This task needs a worker while the others are blocked. A pool limited to fewer threads than
    // there are blocked tasks could hang in the sync that follows.
    other.async([] {});
    other.sync([] {});

    // Still zero, because the main thread has not run its loop. The count changes on that thread
    // alone and needs no lock.
    EXPECT_EQ(served, 0);
    EXPECT_TRUE(support::waitUntil([&] { return served == blocked; }));
}

TEST(DispatchQueue, WorkersLeaveSignalsToTheHostButNotFaults) {
    const auto isBlocked = [](int signal) {
        sigset_t blocked;
        // Without a new set, this only reads the calling thread's mask.
        pthread_sigmask(SIG_SETMASK, nullptr, &blocked);
        return sigismember(&blocked, signal) == 1;
    };
    const DispatchQueue queue("signals");
    std::vector<bool> onWorker;
    // Goes through async, so that a worker's mask is read and not the main thread's. SIGSEGV must
    // stay unblocked there for a fault to reach its handler.
    queue.async([&] { onWorker = {isBlocked(SIGTERM), isBlocked(SIGPIPE), isBlocked(SIGSEGV)}; });
    EXPECT_THAT(queue.sync([&] { return onWorker; }), ElementsAre(true, true, false));
    EXPECT_FALSE(isBlocked(SIGTERM));
}

class DispatchQueueDeathTest : public testing::Test {
    // This style starts the program anew for the child instead of continuing from a fork of a
    // process with running workers.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

void queueWorkAndExit() {
    // Registered before the pool's own handler, so it runs after it.
    std::atexit([] { DispatchQueue("late").async([] { std::fputs(" late", stderr); }); });
    // Waits for a main thread that is busy exiting. It must not hold up the other work, and if its
    // block ran after all, abort would spoil the exit status.
    DispatchQueue("stuck").async([] { DispatchQueue::main().sync([] { std::abort(); }); });
    const DispatchQueue queue("backlog");
    // Static, so that the tasks need no reference to this frame. The serial queue makes a plain
    // int enough.
    static int count = 0;
    for (int task = 0; task < 20000; ++task) {
        queue.async([] { ++count; });
    }
    queue.async([] { std::fprintf(stderr, "ran %d", count); });
    std::exit(0);
}

TEST_F(DispatchQueueDeathTest, QueuedWorkRunsAtExit) {
    // The backlog must finish first, and work queued by the later exit handler must still run
    // after it.
    EXPECT_EXIT(queueWorkAndExit(), testing::ExitedWithCode(0), "ran 20000 late");
}

TEST_F(DispatchQueueDeathTest, AForkedChildKeepsItsQueues) {
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "ThreadSanitizer allows no new thread after a fork";
#endif
    const DispatchQueue queue("forked");
    // Puts a worker to use before the fork. The child inherits the queue but not that thread,
    // since a fork copies only the calling one.
    queue.async([] {});
    queue.sync([] {});
    const auto useQueue = [&] {
        // If the child's queue hangs, the alarm signal ends it after ten seconds and the test
        // fails instead of waiting forever.
        alarm(10);
        queue.async([] { std::fputs("ran", stderr); });
        // Runs after the text is written, because the queue is serial. _exit skips the exit
        // handlers, so only the queue itself is tested.
        queue.sync([] { _exit(0); });
    };
    // This style forks without starting the program anew.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(useQueue(), testing::ExitedWithCode(0), "ran");
}

TEST_F(DispatchQueueDeathTest, EndlessWorkDoesNotHoldUpTheExit) {
    const auto exitDuringEndlessWork = [] {
        // Nobody counts this latch down, so the task never ends. The exit must still succeed with
        // status 0.
        DispatchQueue("endless").async([] { std::latch(1).wait(); });
        std::exit(0);
    };
    EXPECT_EXIT(exitDuringEndlessWork(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace platform

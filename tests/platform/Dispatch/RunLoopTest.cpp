/*
 * Checks how the run loop shares one thread between main queue work, timers and GLib sources, and
 * how it sleeps and wakes. The first tests run against real time, so they rely on short timers or
 * on a wake from another thread. The timer tests install a manual clock and move it by hand, which
 * makes the due times and the order exact. Timers are held by locals, and one that is destroyed or
 * replaced no longer fires.
 */
#include "platform/Dispatch/RunLoop.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Dispatch/Timer.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/Waiting.hpp"

#include <glib.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

TEST(RunLoop, ANestedLoopCarriesOnInOrder) {
    std::vector<std::string> events;
    const Timer timer(0.001, [&] { events.emplace_back("timer"); });
    DispatchQueue::main().async([&] {
        // Waits inside a main queue task, so the loop is nested. The three events are the timer's,
        // "second" and "third", and they can only come if the inner loop serves timers and queued
        // work while this task is unfinished.
        EXPECT_TRUE(support::waitUntil([&] { return events.size() == 3; }));
        // The timer runs on real time and may come before, between or after the others, so its
        // place is not compared.
        std::erase(events, "timer");
        events.emplace_back("outer");
    });
    DispatchQueue::main().async([&] { events.emplace_back("second"); });
    DispatchQueue::main().async([&] { events.emplace_back("third"); });
    support::drainMainQueue();
    EXPECT_THAT(events, ElementsAre("second", "third", "outer"));
}

TEST(RunLoop, AnotherThreadWakesIt) {
    bool ran = false;
    EXPECT_FALSE(RunLoop::runOnce(0.001));
    DispatchQueue("worker").async([&] { DispatchQueue::main().async([&] { ran = true; }); });
    // With an hour's timeout, the call returns soon only if the work queued from the other thread
    // wakes the loop.
    EXPECT_TRUE(RunLoop::runOnce(3600));
    EXPECT_TRUE(ran);
}

TEST(RunLoop, EndlessMainQueueWorkAndEndlessDrawingTakeTurns) {
    int frames = 0;
    int tasks = 0;
    // Returning true keeps the idle source installed, so it draws again until the count reaches
    // 100.
    const auto draw = [](gpointer count) -> gboolean { return ++*static_cast<int*>(count) < 100; };
    // This is the priority at which GDK redraws.
    g_idle_add_full(G_PRIORITY_HIGH_IDLE + 20, draw, &frames, nullptr);
    const Task work = [&] {
        if (++tasks < 100) {
            DispatchQueue::main().async(work);
        }
    };
    DispatchQueue::main().async(work);

    for (int round = 0; round < 10; ++round) {
        RunLoop::runOnce(0);
    }
    // Ten rounds give ten of each: one frame and one task a round, although both always have more
    // to do.
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(tasks, 10);
    // The remaining tasks refer to locals of this test, so they are run before those go out of
    // scope.
    support::drainMainQueue();
}

TEST(RunLoop, SleepsWithoutATimeoutWhenIdle) {
    DispatchQueue::main().async([] {});
    {
        // Destroying the timer at the end of this block cancels it; a deadline left behind would
        // show as a finite timeout below.
        const Timer cancelled(1, [] {});
    }
    support::drainMainQueue();

    GMainContext* context = g_main_context_default();
    // GLib requires the calling thread to own the context while it prepares and queries it.
    ASSERT_TRUE(g_main_context_acquire(context));
    int priority = 0;
    int timeout = 0;
    EXPECT_FALSE(g_main_context_prepare(context, &priority));
    g_main_context_query(context, priority, &timeout, nullptr, 0);
    g_main_context_release(context);
    // GLib uses -1 for a poll without a time limit.
    EXPECT_EQ(timeout, -1);
}

TEST(Timer, FiresOnceAtItsTimeAndInTheOrderMade) {
    auto& clock = support::ManualClock::install();
    std::vector<std::pair<char, TimeInterval>> fired;
    // The name is captured by value, since the parameter is gone by the time the timer fires.
    const auto record = [&](char name) { return [&, name] { fired.emplace_back(name, clock.now()); }; };
    const Timer late(2, record('c'));
    const Timer first(1, record('a'));
    const Timer second(1, record('b'));

    clock.advance(0.5);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(RunLoop::nextTimerDeadline(), 1);
    // One jump to 10.5 passes both deadlines, yet each action sees the clock at its own due time:
    // 1 for 'a' and 'b', 2 for 'c'.
    clock.advance(10);
    EXPECT_THAT(fired, ElementsAre(std::pair('a', 1.0), std::pair('b', 1.0), std::pair('c', 2.0)));
    EXPECT_EQ(RunLoop::nextTimerDeadline(), std::nullopt);
}

TEST(Timer, AnUrgentOneComesBeforeTheWorkThatIsDueWithIt) {
    auto& clock = support::ManualClock::install();
    std::vector<std::string> events;
    const Timer ordinary(2, [&] { events.emplace_back("ordinary"); });
    // Made after the ordinary timer and due at the same time, so only its priority can put it
    // first. It still follows the early one, because the due time counts before the priority.
    const Timer urgent(
        2, [&] { events.emplace_back("urgent"); }, Timer::Priority::urgent);
    const Timer early(1, [&] { events.emplace_back("early"); });
    EXPECT_EQ(RunLoop::nextTimerDeadline(), 1);
    clock.advance(2);
    EXPECT_THAT(events, ElementsAre("early", "urgent", "ordinary"));
}

TEST(Timer, AnActionMayReplaceItsOwnTimerAndCancelOneThatIsDue) {
    auto& clock = support::ManualClock::install();
    std::vector<std::string> events;
    Timer own;
    Timer other;
    // The action replaces the timer that holds it and then reads its captured name, which works
    // only if a running action is kept alive until it returns.
    own = Timer(1, [&, name = std::string("an action that outlives its timer")] {
        own = Timer(1, [&] { events.emplace_back("replacement"); });
        other = {};
        events.push_back(name);
    });
    other = Timer(1, [&] { events.emplace_back("cancelled"); });
    // The replacement is made at time 1 for one second later, so it falls due at 2, within the
    // same advance.
    clock.advance(2);
    EXPECT_THAT(events, ElementsAre("an action that outlives its timer", "replacement"));
}

} // namespace
} // namespace platform

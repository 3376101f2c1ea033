#include "sdk/internal/Utilities/TaskWorker/MainThread.hpp"

#include "platform/Dispatch/RunLoop.hpp"
#include "sdk/internal/Extensions/Foundation/OperationQueue.hpp"
#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>

#include <atomic>

namespace vosket {
namespace {

using testing::ElementsAre;

TEST(MainThread, OnMainHandsBackValuesAndErrorsFromEveryQueue) {
    const auto check = [] {
        EXPECT_TRUE(*v_onMain([] { return std::make_unique<bool>(RunLoop::isMainThread()); }));
        EXPECT_THROW(v_onMain([] { throw std::out_of_range("from the block"); }), std::out_of_range);
    };
    const DispatchQueue other("other");
    check();
    other.sync(check);

    std::atomic<bool> finished = false;
    other.async([&] {
        check();
        finished = true;
    });
    EXPECT_TRUE(support::waitUntil([&] { return finished.load(); }));
}

TEST(MainThread, RunOnMainRunsAtOnceOnlyOnTheMainQueue) {
    const DispatchQueue other("other");
    EXPECT_TRUE(v_isMainDispatchQueue(DispatchQueue::main()));
    EXPECT_FALSE(v_isMainDispatchQueue(other));

    std::vector<std::string> events;
    other.sync([&] { runOnMain([&] { events.emplace_back("later"); }); });
    runOnMain([&] { events.emplace_back("at once"); });
    support::drainMainQueue();
    EXPECT_THAT(events, ElementsAre("at once", "later"));
}

TEST(WorkGate, HoldsItsTasksUntilOpenedAndThenKeepsTheirOrder) {
    const auto gate = makeOperationQueueNamed("gate");
    std::vector<int> order;
    std::vector<int> expected;
    for (int step = 0; step < 200; ++step) {
        expected.push_back(step);
        v_run(*gate, [&order, step] { order.push_back(v_isMainDispatchQueue() ? step : -1); });
    }
    support::drainMainQueue();
    EXPECT_TRUE(gate->isSuspended());
    EXPECT_EQ(gate->operationCount(), expected.size());

    gate->setSuspended(false);
    ASSERT_TRUE(support::waitUntil([&] { return order.size() == expected.size(); }));
    EXPECT_EQ(order, expected);
}

} // namespace
} // namespace vosket

/*
 * Checks that a serial queue can be suspended and partly cancelled without losing its order, that
 * a fresh queue lets two operations overlap, and that operations on the main queue line up with
 * work dispatched there directly. The operations refer to locals of the test, so each test waits
 * until the queue has emptied before it ends.
 */
#include "platform/Dispatch/NSOperationQueue.hpp"

#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>

#include <latch>

namespace platform {
namespace {

using testing::ElementsAre;

TEST(NSOperationQueue, SuspendingAndCancellingSpareOnlyTheRunningOperation) {
    const auto queue = make<NSOperationQueue>();
    queue->setMaxConcurrentOperationCount(1);
    std::vector<int> order;
    std::latch allAdded(1);
    queue->addOperation([&] {
        // Holds the first operation until the second has been added, so the suspension surely
        // finds the second one still waiting.
        allAdded.wait();
        EXPECT_TRUE(queue->isCurrent());
        queue->setSuspended(true);
        order.push_back(1);
    });
    queue->addOperation([&] { order.push_back(2); });
    EXPECT_FALSE(queue->isCurrent());
    allAdded.count_down();
    // The count stays at 1 because the suspended queue keeps the second operation, which is then
    // cancelled.
    ASSERT_TRUE(support::waitUntil([&] { return queue->operationCount() == 1; }));

    queue->cancelAllOperations();
    // An operation that throws must not keep the later ones from running.
    queue->addOperation([] { throw std::runtime_error("from an operation"); });
    queue->addOperation([&] { order.push_back(3); });
    queue->addOperation([&] { order.push_back(4); });
    queue->setSuspended(false);
    ASSERT_TRUE(support::waitUntil([&] { return queue->operationCount() == 0; }));
    EXPECT_THAT(order, ElementsAre(1, 3, 4));
}

TEST(NSOperationQueue, OperationsOverlapByDefault) {
    const auto queue = make<NSOperationQueue>();
    std::latch together(2);
    // Each operation blocks until the other arrives, so a queue that ran them one by one would
    // never empty.
    queue->addOperation([&] { together.arrive_and_wait(); });
    queue->addOperation([&] { together.arrive_and_wait(); });
    EXPECT_TRUE(support::waitUntil([&] { return queue->operationCount() == 0; }));
}

TEST(NSOperationQueue, MainOperationsKeepTheirPlaceOnTheMainQueue) {
    std::vector<int> order;
    NSOperationQueue::main()->addOperation([&] { order.push_back(1); });
    NSOperationQueue::main()->addOperation([&] { order.push_back(2); });
    DispatchQueue::main().async([&] { order.push_back(3); });
    EXPECT_TRUE(order.empty());
    support::drainMainQueue();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace platform

/*
 * Checks who receives a notification, in what order and on which thread. Most handlers append to a
 * shared list of events, which the tests compare as a whole. An observer without a queue runs
 * within the call to `post`, and one bound to a queue may be deferred to it. Registrations end by
 * token, by observing object or with the death of that object, even while a notification is being
 * delivered.
 */
#include "platform/Foundation/NSNotificationCenter.hpp"

#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace platform {
namespace {

using testing::ElementsAre;

class NSNotificationCenterTest : public testing::Test {
protected:
    NSNotificationCenter::Handler record(const std::string& observer) {
        // Takes a copy of the prefix, since the handler outlives the argument, and joins it to the
        // name: "first " and "a" give "first a".
        return [this, observer](const Notification& notification) { events.push_back(observer + notification.name); };
    }

    std::shared_ptr<NSNotificationCenter> center = make<NSNotificationCenter>();
    std::vector<std::string> events;
};

TEST_F(NSNotificationCenterTest, DeliversByNameInTheOrderOfAdding) {
    const auto object = make<NSObject>();
    center->addObserver("a", nullptr, record("first "));
    // The exception must reach neither the caller of `post` nor keep the next observer from its
    // turn.
    center->addObserver("a", nullptr, [](const Notification&) { throw std::runtime_error("from an observer"); });
    // Without a name, the observer hears every notification until its object is removed, so the
    // second "b" goes unrecorded.
    center->addObserver(*object, std::nullopt, record("object "));
    center->post({.name = "a"});
    center->post({.name = "b"});
    center->removeObserver(*object);
    center->post({.name = "b"});
    EXPECT_THAT(events, ElementsAre("first a", "object a", "object b"));
}

TEST_F(NSNotificationCenterTest, AnObserverMayAddRemoveAndDestroyObservers) {
    auto doomed = make<NSObject>();
    NSNotificationCenter::Token own{};
    NSNotificationCenter::Token other{};
    // What a handler holds may use the centre as it is destroyed.
    std::shared_ptr<void> farewell(nullptr, [&](void*) { center->post({.name = "farewell"}); });
    // The handler removes itself and two observers whose turn has not come, so neither of those
    // may run. The observer it adds misses the current "a". The handler itself must live until it
    // returns: only then is `farewell` released, and its notification reaches the new observer as
    // "added farewell". Were it released on removal, nobody would be there to hear it.
    own = center->addObserver("a", nullptr, [&, farewell = std::move(farewell)](const Notification&) {
        center->removeObserver(own);
        center->removeObserver(other);
        doomed.reset();
        center->addObserver(std::nullopt, nullptr, record("added "));
    });
    other = center->addObserver("a", nullptr, record("removed "));
    center->addObserver(*doomed, "a", record("destroyed "));
    center->post({.name = "a"});
    EXPECT_THAT(events, ElementsAre("added farewell"));
}

TEST_F(NSNotificationCenterTest, AQueueBoundObserverRunsAtOnceOnlyOnItsQueue) {
    const auto token = center->addObserver(std::nullopt, NSOperationQueue::main(), record(""));
    // Posted off the main thread, so the delivery is queued. The next post comes from the main
    // thread and runs immediately, which puts it ahead although it was made later.
    std::thread([&] { center->post({.name = "later"}); }).join();
    center->post({.name = "at once"});
    support::drainMainQueue();

    std::thread([&] { center->post({.name = "removed on the way"}); }).join();
    // The delivery is already queued, but the removal still prevents it.
    center->removeObserver(token);
    support::drainMainQueue();
    EXPECT_THAT(events, ElementsAre("at once", "later"));
}

TEST_F(NSNotificationCenterTest, ThreadsMayPostWhileObserversComeAndGo) {
    std::atomic<int> received = 0;
    center->addObserver("a", nullptr, [&](const Notification&) { ++received; });
    const auto churn = [&] {
        for (int round = 0; round < 500; ++round) {
            const auto object = make<NSObject>();
            // The handler keeps a plain reference to an object that dies at the end of the round.
            // Both threads post "a", so the centre must not let the object go while the other
            // thread is running this handler.
            center->addObserver(*object, "a", [&object = *object](const Notification&) { object.className(); });
            center->post({.name = "a"});
        }
    };
    {
        // Each `jthread` joins at the end of the block, so the count is final when it is read: two
        // threads with 500 posts each.
        const std::jthread first(churn);
        const std::jthread second(churn);
    }
    EXPECT_EQ(received, 1000);
}

} // namespace
} // namespace platform

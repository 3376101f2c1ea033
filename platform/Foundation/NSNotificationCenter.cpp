/*
 * Keeps observations in a locked table and passes each posted notification to those that match,
 * directly or through their queue. A post copies the matching entries under the lock and delivers
 * after releasing it, so a handler may itself post, add or remove observers. Removal takes the
 * entry out of the table and also marks it, which stops deliveries from copies made earlier. An
 * observation ends through its token or with the object that owns it.
 */
#include "platform/Foundation/NSNotificationCenter.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/Synchronized.hpp"

#include <atomic>
#include <vector>

namespace platform {
namespace {

// Shared by the table and by the selections of running posts, which is why removal has to leave a
// mark that they can all see.
struct Observation {
    std::optional<NotificationName> name;
    std::shared_ptr<NSOperationQueue> queue;
    NSNotificationCenter::Handler handler;
    /// Null for an observation that only its token ends. Unlike `owner`, it still matches in the object's destructor.
    const NSObject* ownerAddress = nullptr;
    std::weak_ptr<NSObject> owner;
    /// Stops the deliveries that are already on their way.
    std::atomic<bool> isRemoved = false;

    // An orphan may stay in the table for a while, but `deliver` passes it over.
    bool isOrphaned() const { return ownerAddress != nullptr && owner.expired(); }

    void deliver(const Notification& notification) const {
        // Holding the owner keeps it from being destroyed on another thread while its handler
        // runs. The mark is read once, before the handler starts, so a removal does not wait for a
        // handler already running.
        const auto keptAlive = owner.lock();
        if (!isRemoved && (keptAlive || ownerAddress == nullptr)) {
            runGuarded([&] { handler(notification); });
        }
    }
};

} // namespace

struct NSNotificationCenter::Observers {
    /// Tokens count up, so this is the order of adding.
    using Table = std::map<Token, std::shared_ptr<Observation>>;

    Token add(std::shared_ptr<Observation> observation) {
        // Each addition sweeps out observations whose owners are gone, so they do not pile up when
        // owners never remove themselves.
        removeWhere([](const Observation& each) { return each.isOrphaned(); });
        const Token token{++lastToken};
        table.lock()->emplace(token, std::move(observation));
        return token;
    }

    /// The handler is destroyed after the lock is released, since what it holds may use the centre.
    void remove(Token token) {
        // The lock lasts for this statement only. A token that is unknown or already removed
        // yields an empty node, and nothing happens.
        const auto removed = table.lock()->extract(token);
        if (removed) {
            removed.mapped()->isRemoved = true;
        }
    }

    void removeWhere(FunctionRef<bool(const Observation&)> condition) {
        // Works on a copy, because `remove` takes the lock itself and changes the table. If
        // another thread removes an entry in between, `remove` just finds nothing.
        for (const auto& [token, observation] : select(condition)) {
            remove(token);
        }
    }

    // The condition runs under the lock, so it must not call back into the centre.
    Table select(FunctionRef<bool(const Observation&)> condition) const {
        Table selected;
        const auto all = table.lock();
        for (const auto& entry : *all) {
            if (condition(*entry.second)) {
                // Entries arrive in the order of their tokens, so the end is the right hint and no
                // search is needed.
                selected.insert(selected.end(), entry);
            }
        }
        return selected;
    }

    Synchronized<Table> table;
    std::atomic<std::uint64_t> lastToken = 0;
};

NSNotificationCenter::NSNotificationCenter() : observers_(std::make_unique<Observers>()) {}

NSNotificationCenter::~NSNotificationCenter() = default;

const std::shared_ptr<NSNotificationCenter>& NSNotificationCenter::defaultCenter() {
    static Immortal<std::shared_ptr<NSNotificationCenter>> center(make<NSNotificationCenter>());
    return *center;
}

NSNotificationCenter::Token NSNotificationCenter::addObserver(std::optional<NotificationName> name,
                                                              std::shared_ptr<NSOperationQueue> queue,
                                                              Handler handler) {
    // No owner is set, so the caller has to keep the token to end the observation by itself.
    auto observation = std::make_shared<Observation>();
    observation->name = std::move(name);
    observation->queue = std::move(queue);
    observation->handler = std::move(handler);
    return observers_->add(std::move(observation));
}

void NSNotificationCenter::addObserver(NSObject& observer, std::optional<NotificationName> name, Handler handler) {
    auto observation = std::make_shared<Observation>();
    observation->name = std::move(name);
    observation->handler = std::move(handler);
    observation->ownerAddress = &observer;
    observation->owner = observer.weak_from_this();
    // `weak_from_this` is empty until a shared pointer owns the object, as in its constructor.
    // Without this check the observation would be an orphan from the start and silently receive
    // nothing.
    if (observation->isOrphaned()) {
        fatalError("An observer must come from make<T>(), and be added in init() or later");
    }
    observers_->add(std::move(observation));
}

void NSNotificationCenter::removeObserver(Token token) {
    observers_->remove(token);
}

void NSNotificationCenter::removeObserver(const NSObject& observer) {
    // Compares addresses only, so it needs no living shared pointer to the observer.
    observers_->removeWhere([&](const Observation& each) { return each.ownerAddress == &observer; });
}

void NSNotificationCenter::post(const Notification& notification) {
    // An observation without a name receives every notification. Matches are served in the order
    // in which they were added, and an observer added by a handler during this post is not among
    // them.
    const auto interested =
        observers_->select([&](const Observation& each) { return !each.name || *each.name == notification.name; });
    for (const auto& entry : interested) {
        const auto& observation = entry.second;
        // A post made from the observation's own queue is delivered at once, before `post`
        // returns. Otherwise the operation carries its own copy of the notification, and does
        // nothing if the observation is gone when its turn comes.
        if (observation->queue && !observation->queue->isCurrent()) {
            // Held weakly, or a suspended queue and the observation would keep each other alive.
            observation->queue->addOperation([waiting = std::weak_ptr(observation), notification] {
                if (const auto found = waiting.lock()) {
                    found->deliver(notification);
                }
            });
        } else {
            observation->deliver(notification);
        }
    }
}

} // namespace platform

#pragma once

#include "platform/Dispatch/NSOperationQueue.hpp"
#include "platform/Foundation/Notification.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

/// Hands notifications to their observers, in the order in which those were added. Any thread.
/// No lock is held while an observer runs, so it may post, and add, remove or destroy observers.
/// An exception that leaves an observer is logged.
class PLATFORM_EXPORT NSNotificationCenter : public NSObject {
public:
    using Handler = std::function<void(const Notification&)>;
    enum class Token : std::uint64_t {};

    NSNotificationCenter();
    ~NSNotificationCenter() override;

    static const std::shared_ptr<NSNotificationCenter>& defaultCenter();

    /// Observes the name, or every name when there is none, until the token is removed. Without a queue the handler
    /// runs on the posting thread. With one it runs at once when the post comes from that queue, and later otherwise.
    Token addObserver(std::optional<NotificationName> name, std::shared_ptr<NSOperationQueue> queue, Handler handler);

    /// Runs the handler on the posting thread for as long as `observer` lives, and keeps it alive during the call.
    void addObserver(NSObject& observer, std::optional<NotificationName> name, Handler handler);

    void removeObserver(Token token);

    /// Removes all that was added for this object. It may be called from the object's destructor.
    void removeObserver(const NSObject& observer);

    void post(const Notification& notification);

private:
    struct PLATFORM_HIDDEN Observers;
    std::unique_ptr<Observers> observers_;
};

} // namespace platform

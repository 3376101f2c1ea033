#pragma once

#include "platform/Foundation/NSNotificationCenter.hpp"
#include "sdk/internal/Namespace.hpp"

#include <span>
#include <type_traits>

namespace vosket {

/// Observers without a queue have run by the time it returns.
void v_post(NSNotificationCenter& center, NotificationName name, std::any object = {},
            Notification::UserInfo userInfo = {});

/// The block runs on the queue, or on the posting thread when that is null, until the token is removed.
NSNotificationCenter::Token v_addObserver(NSNotificationCenter& center, std::optional<NotificationName> name,
                                          std::shared_ptr<NSOperationQueue> queue, NSNotificationCenter::Handler block);

/// Calls a member function, which takes the notification or nothing, on the posting thread. The observer is held
/// weakly, so add it in `init()` or later; `center.removeObserver(observer)` ends the observation early.
template <std::derived_from<NSObject> Observer, class Method>
void v_addObserver(NSNotificationCenter& center, Observer& observer, Method method,
                   std::optional<NotificationName> name) {
    center.addObserver(observer, std::move(name), [&observer, method](const Notification& notification) {
        if constexpr (std::is_invocable_v<Method, Observer&, const Notification&>) {
            std::invoke(method, observer, notification);
        } else {
            std::invoke(method, observer);
        }
    });
}

void v_removeObservers(NSNotificationCenter& center, std::span<const NSNotificationCenter::Token> tokens);

} // namespace vosket

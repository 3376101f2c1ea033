#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"

namespace vosket {

void v_post(NSNotificationCenter& center, NotificationName name, std::any object, Notification::UserInfo userInfo) {
    center.post({.name = std::move(name), .object = std::move(object), .userInfo = std::move(userInfo)});
}

NSNotificationCenter::Token v_addObserver(NSNotificationCenter& center, std::optional<NotificationName> name,
                                          std::shared_ptr<NSOperationQueue> queue,
                                          NSNotificationCenter::Handler block) {
    return center.addObserver(std::move(name), std::move(queue), std::move(block));
}

void v_removeObservers(NSNotificationCenter& center, std::span<const NSNotificationCenter::Token> tokens) {
    for (const auto token : tokens) {
        center.removeObserver(token);
    }
}

} // namespace vosket

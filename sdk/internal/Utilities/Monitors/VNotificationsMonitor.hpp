#pragma once

#include "platform/Foundation/NSNotificationCenter.hpp"
#include "sdk/internal/Utilities/Monitors/VMonitor.hpp"

namespace vosket {

class VNotificationsMonitorProtocol : public virtual VMonitorProtocol {
public:
    virtual void handle(const Notification& notification) = 0;
};

/// A monitor that is active while it observes notifications. Activate and deactivate it from one thread.
class VNotificationsMonitor : public VMonitor, public virtual VNotificationsMonitorProtocol {
public:
    struct InfoKeys {
        static constexpr const char* screenChange = "InfoKeyScreenChange";
        static constexpr const char* windowChange = "InfoKeyWindowChange";
    };

    explicit VNotificationsMonitor(std::shared_ptr<NSNotificationCenter> center = NSNotificationCenter::defaultCenter(),
                                   std::shared_ptr<NSOperationQueue> handlerQueue = NSOperationQueue::main())
        : notificationCenter_(std::move(center)), detectionQueue_(std::move(handlerQueue)) {}
    ~VNotificationsMonitor() override;

    bool isActive() const override { return !observerTokens_.empty(); }

    /// Called on the handler queue.
    void handle(const Notification& notification) override;

    /// Does nothing while the monitor is active.
    void installObservers(const std::vector<NotificationName>& names = {});
    void removeObservers();

private:
    std::shared_ptr<NSNotificationCenter> notificationCenter_;
    std::vector<NSNotificationCenter::Token> observerTokens_;
    std::shared_ptr<NSOperationQueue> detectionQueue_;
};

} // namespace vosket

#pragma once

#include "sdk/internal/Utilities/DataProtector/VDataProtector.hpp"
#include "sdk/internal/Utilities/Monitors/VNotificationsMonitor.hpp"

namespace vosket {

class VNotificationsMonitorWindowChangeProtocol : public virtual VNotificationsMonitorProtocol {
public:
    /// Whether any window has become key since the activation. Any thread.
    virtual bool initialWindowFound() const = 0;
};

/// Notices the first window that becomes key.
class VNotificationsMonitorWindowChange final : public VNotificationsMonitor,
                                                public VNotificationsMonitorWindowChangeProtocol {
public:
    explicit VNotificationsMonitorWindowChange(
        std::function<void()> onInitial = {},
        std::shared_ptr<NSNotificationCenter> center = NSNotificationCenter::defaultCenter(),
        std::shared_ptr<NSOperationQueue> handlerQueue = NSOperationQueue::main());
    ~VNotificationsMonitorWindowChange() override;

    bool initialWindowFound() const override { return initialWindowFound_.access(); }

    void activate() override;
    void deactivate() override;
    void handle(const Notification& notification) override;

private:
    VDataProtector<bool> monitorFlag_{false};
    VDataProtector<bool> initialWindowFound_{false};
    std::function<void()> onInitialWindowHandler_;
};

} // namespace vosket

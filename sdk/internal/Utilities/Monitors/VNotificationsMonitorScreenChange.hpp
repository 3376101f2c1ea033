#pragma once

#include "platform/UI/UIWindow.hpp"
#include "sdk/internal/Utilities/DataProtector/VDataProtector.hpp"
#include "sdk/internal/Utilities/Monitors/VNotificationsMonitor.hpp"

namespace vosket {

class VNotificationsMonitorScreenChangeProtocol : public virtual VNotificationsMonitorProtocol {
public:
    /// The only window whose controllers count. It is held weakly.
    virtual std::shared_ptr<UIWindow> monitoredWindow() const = 0;
    virtual void updateWindow(const std::shared_ptr<UIWindow>& monitored) = 0;

    /// Reports the screen that is in front now. Without a monitored window, it takes the host's key window.
    virtual void activateMonitor() = 0;
};

/// Follows the host's frontmost screen through hooks on the platform's view controller, and reports each change of its
/// name. The platform's own controllers do not count. Main thread only, except for `activateMonitor`.
class VNotificationsMonitorScreenChange final : public VNotificationsMonitor,
                                                public VNotificationsMonitorScreenChangeProtocol {
public:
    using ChangeHandler = std::function<void(const std::string& previousName, const std::string& newName)>;

    static constexpr const char* didChangeScreenNotification = "NotificationsMonitor.didChangeScreenNotification";

    explicit VNotificationsMonitorScreenChange(
        ChangeHandler onScreenChange = {},
        std::shared_ptr<NSNotificationCenter> center = NSNotificationCenter::defaultCenter(),
        std::shared_ptr<NSOperationQueue> handlerQueue = NSOperationQueue::main());
    ~VNotificationsMonitorScreenChange() override;

    std::shared_ptr<UIWindow> monitoredWindow() const override { return monitoredWindow_.lock(); }
    void updateWindow(const std::shared_ptr<UIWindow>& monitored) override { monitoredWindow_ = monitored; }
    void activateMonitor() override;

    void activate() override;
    /// The hooks stay installed.
    void deactivate() override;
    void handle(const Notification& notification) override;

private:
    static void swizzelUIResponder();
    void readScreenInformation();
    void processsNewController(const std::string& screenName);
    bool shouldPublishEvent(const std::string& screenName) const;

    VDataProtector<bool> monitorFlag_{false};
    ChangeHandler onScreenChangeHandler_;
    std::weak_ptr<UIWindow> monitoredWindow_;
    std::string lastScreenName_;
};

} // namespace vosket

#pragma once

#include "platform/Dispatch/NSOperationQueue.hpp"
#include "platform/Foundation/Notification.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VPresentationFloatingContainerViewController.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VosketContentControllerDelegate.hpp"

#include <atomic>

namespace vosket {

class VosketContentControllerProtocol;
class VSessionConfiguration;
class VShareControllerProtocol;

/// The root of the overlay window. It hosts the page in the card, hands it the host's actions once its session has
/// started, and carries out its events. The page starts to load with this controller's view.
class VPresentationWebViewController final : public VPresentationFloatingContainerViewController,
                                             public VosketContentControllerDelegate {
public:
    VPresentationWebViewController(ContentMode initialDiplay, std::shared_ptr<VSessionConfiguration> configuration);
    ~VPresentationWebViewController() override;

    const std::shared_ptr<VSessionConfiguration>& configuration() const { return configuration_; }

    bool isWebInspectable() const;
    void setWebInspectable(bool inspectable);

    /// Submits the task to the queue, but not before the page's session has started. Any thread.
    void runWhenPossiable(Task task, const DispatchQueue& on = DispatchQueue::main());

    std::shared_ptr<const VSDKTheme> containerTheme() const override;
    bool shouldRespondToTouch() const override;

    // A tap only asks the page to toggle. The page answers with the mode that it wants.
    void userDidTapMinimize(NSObject& sender, const UIEvent& event) override;
    void userDidTapMaximize(NSObject& sender, const UIEvent& event) override;

    // What the page's events do; these are in PageEvents.cpp.
    void contentControllerDidHandleAddOffering(VosketContentController&, AddOfferingResponse response,
                                               const VosketOfferingRequest& request) override;
    void contentControllerDidLosePage(VosketContentController&) override;
    void contentControllerDidInitiate(VosketContentController&, const VInitiatedMetadata&) override;
    void contentControllerDidToggleMinimizedState(VosketContentController&, const VMinimizeDisplayMetadata&) override;
    void contentControllerDidToggleMaximizedState(VosketContentController&, const VMaximizeDisplayMetadata&) override;
    void contentControllerDidTriggerLeave(VosketContentController&, const VLeaveMetadata&) override;
    void contentControllerDidClick(VosketContentController&, const VOfferingClickedMetadata& event) override;
    void contentControllerWillShow(VosketContentController&, const VSnackbarMetadata&) override;
    void contentControllerTriggerStore(VosketContentController&, const VUserInfoMetadata& event) override;
    void contentControllerTriggerPresentUI(VosketContentController&, const VPresentUIMetadata& event) override;
    void contentControllerTriggerOpenShare(VosketContentController&, const VShareMetadata& event) override;
    void contentControllerTriggerClipboard(VosketContentController&, const VClipboardMetadata& event) override;
    void contentControllerTriggerDMService(VosketContentController&, const VDMServiceMetadata& event) override;

private:
    void init() override;
    void configureWebContainer() override;
    void connectObservers();
    void setupObserverForSceneNotifications();

    // These run on the thread that posts.
    void handleUserDidTriggerMinimize();
    void handleUserDidAddOffering(const Notification& notification);
    void handleUserReportTransaction(const Notification& notification);
    void handleDeeplinkLaunch(const Notification& notification);
    void handleDeeplinkActivativation(const Notification& notification);
    void updateParameters(const Notification& notification);

    void sceneWillDeactivate();
    void sceneDidEnterBackground();

    void toggleIfTouchable();
    void openMessagingApp(const std::optional<URL>& url, const VShareMetadata& event);
    void runAddOfferingAnimation(const VosketOfferingRequest& request);

    std::shared_ptr<VSessionConfiguration> configuration_;
    std::shared_ptr<VosketContentControllerProtocol> contentController_;
    std::shared_ptr<VShareControllerProtocol> shareController_;
    std::atomic<bool> sessionInitiated_ = false;
    /// The display queue: suspended until the page's session starts.
    std::shared_ptr<NSOperationQueue> queue_;
};

} // namespace vosket

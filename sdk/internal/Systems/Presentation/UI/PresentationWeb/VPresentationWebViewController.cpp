/*
 * Ties the host app to the page in the card. The host's actions arrive as notifications, are
 * unpacked, and go through runWhenPossiable, which holds them on a suspended queue until the
 * page's session starts and sends them straight to the dispatch queue after that. Taps and
 * minimise requests reach the page as a toggle, and its answer comes back as a delegate event.
 * Scene changes make the page save its user data. The handlers use the content controller without
 * a null check, so init has to create it first.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationWeb/VPresentationWebViewController.hpp"

#include "platform/Runtime/Weakly.hpp"
#include "platform/UI/UIScene.hpp"
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/Extensions/Foundation/OperationQueue.hpp"
#include "sdk/internal/ReverseDomain.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationWeb/VShareController.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VosketContentController.hpp"
#include "sdk/internal/Systems/WebContent/UI/VContentView.hpp"
#include "sdk/internal/Utilities/Configuration/HostConfiguration.hpp"
#include "sdk/internal/Utilities/TaskWorker/MainThread.hpp"
#include "sdk/internal/VSessionConfiguration.hpp"
#include "sdk/public/Offering/VosketOfferingRequest.hpp"
#include "sdk/public/Transaction/VosketTransactionRequest.hpp"

namespace vosket {

VPresentationWebViewController::VPresentationWebViewController(ContentMode initialDiplay,
                                                               std::shared_ptr<VSessionConfiguration> configuration)
    : VPresentationFloatingContainerViewController(initialDiplay), configuration_(std::move(configuration)),
      queue_(makeOperationQueueNamed(reverseDomainLabel(".sdk.display.queue"))) {}

VPresentationWebViewController::~VPresentationWebViewController() {
    // Ends the registrations that connectObservers made.
    NSNotificationCenter::defaultCenter()->removeObserver(*this);
    logDeallocation(*this);
}

void VPresentationWebViewController::init() {
    VPresentationFloatingContainerViewController::init();
    // Both helpers get a weak pointer back, since this object owns them and a strong one would
    // close a cycle.
    shareController_ = make<VShareController>(weak(this));
    contentController_ = make<VosketContentController>(configuration_);
    contentController_->setDelegate(weak(this));
    // The observers come after the content controller, because a notification may arrive as soon
    // as they are registered.
    connectObservers();
    // The session hasn't started yet, so the notice that the content is ready waits on the queue
    // until contentControllerDidInitiate releases it.
    runWhenPossiable(
        [] { v_post(*NSNotificationCenter::defaultCenter(), MobileSDKManager::mobileSDKContentReadyNotification()); });
}

void VPresentationWebViewController::connectObservers() {
    using Self = VPresentationWebViewController;
    using Manager = MobileSDKManager;
    auto& center = *NSNotificationCenter::defaultCenter();
    v_addObserver(center, *this, &Self::handleUserDidTriggerMinimize, Manager::userTriggerMinimizeNotification());
    v_addObserver(center, *this, &Self::handleUserDidAddOffering, Manager::userClickAddOfferingNotification());
    v_addObserver(center, *this, &Self::handleUserReportTransaction, Manager::userReportTransactionNotification());
    v_addObserver(center, *this, &Self::handleDeeplinkActivativation,
                  Manager::mobileSDKDidActivateFromDeeplinkNotification());
    v_addObserver(center, *this, &Self::handleDeeplinkLaunch, Manager::mobileSDKDidLaunchFromDeeplinkNotification());
    setupObserverForSceneNotifications();
}

void VPresentationWebViewController::setupObserverForSceneNotifications() {
    using Self = VPresentationWebViewController;
    // Without scenes in the host there are no scene notifications to wait for.
    if (hostDeclaresScenes()) {
        auto& center = *NSNotificationCenter::defaultCenter();
        v_addObserver(center, *this, &Self::sceneWillDeactivate, UISceneWillDeactivateNotification);
        v_addObserver(center, *this, &Self::sceneDidEnterBackground, UISceneDidEnterBackgroundNotification);
    }
}

bool VPresentationWebViewController::isWebInspectable() const {
    return contentController_->isWebInspectable();
}

void VPresentationWebViewController::setWebInspectable(bool inspectable) {
    contentController_->setWebInspectable(inspectable);
}

void VPresentationWebViewController::runWhenPossiable(Task task, const DispatchQueue& on) {
    // The flag is atomic because callers may be on any thread while the page's event sets it. Once
    // it is set, the operation queue is no longer needed and the task goes directly to its
    // dispatch queue.
    if (sessionInitiated_) {
        on.async(std::move(task));
    } else {
        v_run(*queue_, std::move(task), on);
    }
}

std::shared_ptr<const VSDKTheme> VPresentationWebViewController::containerTheme() const {
    return configuration_->theme();
}

bool VPresentationWebViewController::shouldRespondToTouch() const {
    return MobileSDKManager::shared().shouldDisplayContentInCurrentScreen();
}

void VPresentationWebViewController::configureWebContainer() {
    v_logger().debug(Tag::ui_floating_vosket());
    if (const auto container = floatingContainerView()->maximizedView()->webContainer()) {
        contentController_->display(*container);
    }
}

void VPresentationWebViewController::userDidTapMinimize(NSObject& /*sender*/, const UIEvent& /*event*/) {
    v_logger().debug(Tag::ui_floating_vosket());
    toggleIfTouchable();
}

void VPresentationWebViewController::userDidTapMaximize(NSObject& /*sender*/, const UIEvent& /*event*/) {
    v_logger().debug(Tag::ui_floating_vosket());
    toggleIfTouchable();
}

void VPresentationWebViewController::toggleIfTouchable() {
    // Where the content shouldn't be displayed on the current screen, the request is dropped.
    if (shouldRespondToTouch()) {
        contentController_->triggerToggleState();
    }
}

void VPresentationWebViewController::handleUserDidTriggerMinimize() {
    v_logger().debug(Tag::ui_floating_vosket());
    // The notification may be posted on any thread, but the state is read on the main one. The
    // weak capture drops the work if the controller has gone by then.
    runOnMain(weakly(this, [](VPresentationWebViewController& self) {
        // The page is only asked to toggle, so without this check a request to minimise a
        // minimised card would open it.
        if (self.containerState() != ContentMode::minimized) {
            self.toggleIfTouchable();
        }
    }));
}

void VPresentationWebViewController::handleUserDidAddOffering(const Notification& notification) {
    v_logger().debug(Tag::ui_floating_vosket());
    if (auto request = unboxed<VosketOfferingRequest>(notification.object)) {
        // The task holds the content controller and the request, not this object, so a long wait
        // on the queue doesn't keep the view controller alive.
        runWhenPossiable([page = contentController_, request] { page->triggerAddOffering(*request); });
    }
}

void VPresentationWebViewController::handleUserReportTransaction(const Notification& notification) {
    v_logger().debug(Tag::ui_floating_vosket());
    if (auto request = unboxed<VosketTransactionRequest>(notification.object)) {
        runWhenPossiable([page = contentController_, request] { page->triggerTransaction(*request); });
    }
}

void VPresentationWebViewController::handleDeeplinkLaunch(const Notification& notification) {
    v_logger().debug(Tag::ui_floating_vosket());
    updateParameters(notification);
}

void VPresentationWebViewController::handleDeeplinkActivativation(const Notification& notification) {
    v_logger().debug(Tag::ui_floating_vosket());
    updateParameters(notification);
}

void VPresentationWebViewController::updateParameters(const Notification& notification) {
    // This form of any_cast gives null instead of throwing when the object isn't a URL, and the
    // notification is then ignored. The task takes a copy, because the pointer leads into the
    // notification.
    if (const auto* url = std::any_cast<URL>(&notification.object)) {
        runWhenPossiable([page = contentController_, url = *url] { page->triggerUpdateParameters(url); });
    }
}

void VPresentationWebViewController::sceneWillDeactivate() {
    v_logger().info(Tag::ui_floating_vosket());
    // Deactivation also comes with brief interruptions, when the scene never reaches the
    // background. On the way to the background both handlers run, and the data is saved twice.
    contentController_->triggerSaveUserData();
}

void VPresentationWebViewController::sceneDidEnterBackground() {
    v_logger().info(Tag::ui_floating_vosket());
    contentController_->triggerSaveUserData();
}

} // namespace vosket

/*
 * Carries out what the host asks of the display and hands its transactions on. Calls that lead to
 * the presentation controller move to the main thread, and a transaction goes through the
 * interaction queue. Hiding, showing and minimising are dropped, not postponed, while
 * publicUIActive is false.
 */
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Systems/Presentation/Controller/VPresentationControllerProtocol.hpp"
#include "sdk/internal/Utilities/TaskWorker/MainThread.hpp"
#include "sdk/public/Transaction/VosketTransactionRequest.hpp"

namespace vosket {

void MobileSDKManager::hideDisplay() {
    if (publicUIActive()) {
        runOnMain([this] { presentation_->hideCurrentScreen(); });
    }
}

void MobileSDKManager::showDisplay() {
    if (publicUIActive()) {
        runOnMain([this] { presentation_->showCurrentScreen(); });
    }
}

void MobileSDKManager::minimizeDisplay() {
    if (!publicUIActive()) {
        return;
    }
    const auto request = [this] { runOnMain([this] { v_post(*center_, userTriggerMinimizeNotification()); }); };
    // A suspended queue holds the request until it is resumed; otherwise it is run at once and
    // does not line up behind waiting operations.
    if (queue_->isSuspended()) {
        queue_->addOperation(request);
    } else {
        request();
    }
}

void MobileSDKManager::appendWithWhiteList(const std::string& screenName) {
    // The name is copied into the block, because the caller's string may be gone when the block
    // runs.
    runOnMain([this, screenName] { presentation_->appendWithWhiteList(screenName); });
}

void MobileSDKManager::removeWithWhiteList(const std::string& screenName) {
    runOnMain([this, screenName] { presentation_->removeWithWhiteList(screenName); });
}

void MobileSDKManager::appendWithBlackList(const std::string& screenName) {
    runOnMain([this, screenName] { presentation_->appendWithBlackList(screenName); });
}

void MobileSDKManager::removeWithBlackList(const std::string& screenName) {
    runOnMain([this, screenName] { presentation_->removeWithBlackList(screenName); });
}

void MobileSDKManager::clearScreensBlackList() {
    runOnMain([this] { presentation_->clearScreensBlackList(); });
}

void MobileSDKManager::report(std::shared_ptr<VosketTransactionRequest> transaction) {
    if (transaction) {
        postFromInteractionQueue(userReportTransactionNotification(), boxed(std::move(transaction)));
    }
}

// Name and object move into the operation, which owns them until it has run. The post happens on
// the queue, not in the caller's context.
void MobileSDKManager::postFromInteractionQueue(NotificationName name, std::any object) {
    queue_->addOperation(
        [this, name = std::move(name), object = std::move(object)] { v_post(*center_, name, object); });
}

} // namespace vosket

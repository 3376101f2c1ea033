/*
 * Brings the content to the screen for the first time, and later opens or withdraws it. The first
 * display takes two gated steps: triggerInitialVosketDisplay prepares the window, and
 * presentInitialVosketDisplay shows the content and ends in completeFirstDisplay, which resumes
 * the interaction queue. The gates are computed from flags in the guarded state, while the views
 * are reached through the presentation controller.
 */
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Systems/Presentation/Controller/VPresentationControllerProtocol.hpp"
#include "sdk/internal/Utilities/TaskWorker/MainThread.hpp"

namespace vosket {

bool MobileSDKManager::ProtectedProperties::mayBuildWindow() const {
    // A start sets its flag first. Until it has stored its configuration, there is none or that of a failed start.
    const bool hasSession = isSDKActivated && configuration && !configuration->apiKey().empty();
    return isSDKInitialized && hasSession && hasAppLaunchFinish && !hasDisplayedSDK;
}

bool MobileSDKManager::ProtectedProperties::mayPresentContent() const {
    return mayBuildWindow() && isSDKDisplayReady;
}

bool MobileSDKManager::passGates(bool (ProtectedProperties::*areOpen)() const) const {
    // The flags are read in one go, so a gate does not see half of another thread's write. The
    // notification is posted after the read has ended.
    const bool passed = context_.v_read(areOpen);
    if (!passed) {
        v_post(*center_, mobileSDKHideHostedContentNotification());
    }
    return passed;
}

void MobileSDKManager::triggerInitialVosketDisplay() {
    runOnMain([this] {
        // Tested inside the main thread block, so the flags are those of the moment of display and
        // not of the call.
        if (!passGates(&ProtectedProperties::mayBuildWindow)) {
            return;
        }
        v_logger().debug(Tag::general());
        presentation_->triggerInitialDisplay();
        presentation_->triggerHiddenDisplay();
    });
}

void MobileSDKManager::presentInitialVosketDisplay() {
    runOnMain([this] {
        if (!passGates(&ProtectedProperties::mayPresentContent)) {
            return;
        }
        v_logger().debug(Tag::general());
        const auto completion = [this](bool /*finished*/) { completeFirstDisplay(); };
        // False until a user has been connected, so a first run ends with a hidden display. The
        // completion is handed over on either path.
        if (defaults_.boolForKey(Constants::InternalStateKeys::ConnectedUserKey)) {
            presentation_->triggerMinimizedDisplay(completion);
        } else {
            presentation_->triggerHiddenDisplay(completion);
        }
    });
}

void MobileSDKManager::completeFirstDisplay() {
    // Leaving here keeps hasDisplayedSDK false and the queue suspended, so a page that becomes
    // ready later can still pass the gates.
    if (!context_.member(&ProtectedProperties::isSDKDisplayReady)) {
        return; // The content was withdrawn while the card faded in.
    }
    queue_->setSuspended(false);
    // hasDisplayedSDK closes both gates for the rest of the run.
    context_.v_write([](ProtectedProperties& state) {
        state.hasDisplayedSDK = true;
        state.publicUIActive = true;
    });
    DispatchQueue::main().async([] {
        NSNotificationCenter& center = *NSNotificationCenter::defaultCenter();
        v_post(center, mobileSDKShowHostedContentNotification());
        v_post(center, mobileSDKShowInternalContentNotification(), true);
    });
}

void MobileSDKManager::presentVosket(std::shared_ptr<VosketOfferingRequest> request, Task completion) {
    if (!context_.member(&ProtectedProperties::isSDKDisplayReady)) {
        v_logger().severe([] { return libraryName() + " cannot show its UI before its ready for usage"; },
                          Tag::global());
        return;
    }
    setConnectedUser(true);
    auto handOver = [this, request = std::move(request), completion = std::move(completion)](bool /*finished*/) {
        // The offering is announced only from the display's completion, and before the host's own
        // completion runs.
        v_post(*center_, userClickAddOfferingNotification(), boxed(request));
        if (completion) {
            completion();
        }
    };
    runOnMain([this, handOver = std::move(handOver)] { presentation_->triggerMaximizedDisplay(handOver); });
}

// The connected user flag is left alone, which is what brings the card back in the next run;
// handleWillDismissContent clears it.
void MobileSDKManager::withdrawContent() {
    context_.v_write([](ProtectedProperties& state) {
        state.isSDKDisplayReady = false;
        state.publicUIActive = false;
    });
    presentation_->triggerHiddenDisplay(dismissalDuration);
    DispatchQueue::main().async([] {
        NSNotificationCenter& center = *NSNotificationCenter::defaultCenter();
        v_post(center, mobileSDKHideHostedContentNotification());
        v_post(center, mobileSDKHideInternalContentNotification(), false);
    });
}

void MobileSDKManager::setConnectedUser(bool connected) {
    defaults_.set(connected, Constants::InternalStateKeys::ConnectedUserKey);
    defaults_.synchronize();
}

bool MobileSDKManager::publicUIActive() const {
    return context_.v_read(&ProtectedProperties::publicUIActive);
}

// Asks the controller, so it can differ from publicUIActive: a dismissal hides the content but
// leaves that flag as it was.
bool MobileSDKManager::internalUIActive() const {
    return presentation_->presentationActive();
}

bool MobileSDKManager::shouldDisplayContentInCurrentScreen() const {
    return presentation_->shouldDisplayContentInCurrentScreen();
}

} // namespace vosket

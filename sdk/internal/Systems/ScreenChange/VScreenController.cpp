/*
 * Turns the host's window and screen changes into one stored yes or no, which is posted and can
 * also be queried. A window change hands the key window to the screen monitor; a screen change
 * judges the new name by the repository's lists and posts show or hide. A host override replaces
 * the lists' verdict until the next screen change has been posted. init() must run before
 * activate() and the list edits, which use the objects it makes without a null check.
 */
#include "sdk/internal/Systems/ScreenChange/VScreenController.hpp"

#include "platform/Runtime/Weakly.hpp"
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/Extensions/UIKit/UIApplication.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Systems/ScreenChange/VScreenRepository.hpp"
#include "sdk/internal/Utilities/Monitors/VNotificationsMonitorScreenChange.hpp"
#include "sdk/internal/Utilities/Monitors/VNotificationsMonitorWindowChange.hpp"

namespace vosket {

VScreenController::~VScreenController() {
    logDeallocation(*this);
}

void VScreenController::init() {
    NSObject::init();
    validScreens_ = make<VScreenRepository>();
    screenDetector_ = make<VNotificationsMonitorScreenChange>(weakly(this, &VScreenController::onScreenChange));
    windowDetector_ =
        make<VNotificationsMonitorWindowChange>(weakly(this, &VScreenController::activateScreenMonitoring));
}

void VScreenController::activate() {
    v_logger().debug(Tag::screen_change());
    windowDetector_->activate();
    screenDetector_->activate();
}

void VScreenController::activateScreenMonitoring() {
    v_logger().debug(Tag::screen_change());
    // Does nothing while there is no key window or the detector has not found its first one; a
    // later window change tries again.
    if (const auto window = v_keyWindow(UIApplication::shared()); window && windowDetector_->initialWindowFound()) {
        // The window goes in first, so that the monitor starts with one to watch.
        screenDetector_->updateWindow(window);
        screenDetector_->activateMonitor();
    }
}

void VScreenController::onScreenChange(const std::string& previousName, const std::string& newName) {
    v_logger().alert([&] { return previousName + ',' + newName; }, Tag::screen_change());
    // Stored before the post, because handlePostSDKUIUpdate() reads the field to choose the
    // notification.
    shouldDisplayInternalSDKUI_ = shouldShowSDKContent(newName);
    handlePostSDKUIUpdate();
}

bool VScreenController::shouldShowSDKContent(const std::string& screenName) const {
    v_logger().verbose(Tag::screen_change());
    // The override wins over both lists. Without it, a whitelist of A and B with a blacklist of B
    // allows A alone, and a blacklist by itself allows no screen.
    if (overrideDisplayInternal_) {
        return *overrideDisplayInternal_;
    }
    return validScreens_->isEmpty() || validScreens_->globalist().contains(screenName);
}

void VScreenController::handlePostSDKUIUpdate() {
    v_logger().verbose(Tag::screen_change());
    v_post(*NSNotificationCenter::defaultCenter(),
           shouldDisplayInternalSDKUI_ ? MobileSDKManager::mobileSDKShowInternalContentNotification()
                                       : MobileSDKManager::mobileSDKHideInternalContentNotification(),
           shouldDisplayInternalSDKUI_);
    // An override lasts through one change: after a hide on A, B is posted as hidden too, and C is
    // judged by the lists again.
    overrideDisplayInternal_.reset();
}

bool VScreenController::shouldDisplayContentInCurrentScreen() const {
    return MobileSDKManager::shared().publicUIActive() && shouldDisplayInternalSDKUI_;
}

void VScreenController::hideCurrentScreen() {
    v_logger().debug(Tag::screen_change());
    overrideDisplay(false);
}

void VScreenController::showCurrentScreen() {
    v_logger().debug(Tag::screen_change());
    overrideDisplay(true);
}

void VScreenController::overrideDisplay(bool display) {
    overrideDisplayInternal_ = display;
    // The name is not looked at, because the override set just above is returned first.
    shouldDisplayInternalSDKUI_ = shouldShowSDKContent({});
}

void VScreenController::appendWithWhiteList(const std::string& screenName) {
    v_logger().debug(Tag::screen_change());
    validScreens_->appendWithWhiteList(screenName);
}

void VScreenController::removeWithWhiteList(const std::string& screenName) {
    v_logger().debug(Tag::screen_change());
    validScreens_->removeWithWhiteList(screenName);
}

void VScreenController::appendWithBlackList(const std::string& screenName) {
    v_logger().debug(Tag::screen_change());
    validScreens_->appendWithBlackList(screenName);
}

void VScreenController::removeWithBlackList(const std::string& screenName) {
    v_logger().debug(Tag::screen_change());
    validScreens_->removeWithBlackList(screenName);
}

void VScreenController::clearScreensBlackList() {
    v_logger().debug(Tag::screen_change());
    validScreens_->clearScreensBlackList();
}

} // namespace vosket

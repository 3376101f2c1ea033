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
    state_.lock()->validScreens = make<VScreenRepository>();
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
    if (const auto window = v_keyWindow(UIApplication::shared()); window && windowDetector_->initialWindowFound()) {
        screenDetector_->updateWindow(window);
        screenDetector_->activateMonitor();
    }
}

void VScreenController::onScreenChange(const std::string& previousName, const std::string& newName) {
    v_logger().alert([&] { return previousName + ',' + newName; }, Tag::screen_change());
    handlePostSDKUIUpdate(shouldShowSDKContent(newName));
}

bool VScreenController::shouldShowSDKContent(const std::string& screenName) {
    v_logger().verbose(Tag::screen_change());
    const auto state = state_.lock();
    const VScreenRepositoryProtocol& lists = *state->validScreens;
    state->shouldDisplayInternalSDKUI =
        state->overrideDisplayInternal.value_or(lists.isEmpty() || lists.globalist().contains(screenName));
    return state->shouldDisplayInternalSDKUI;
}

void VScreenController::handlePostSDKUIUpdate(bool shouldDisplay) {
    v_logger().verbose(Tag::screen_change());
    v_post(*NSNotificationCenter::defaultCenter(),
           shouldDisplay ? MobileSDKManager::mobileSDKShowInternalContentNotification()
                         : MobileSDKManager::mobileSDKHideInternalContentNotification(),
           shouldDisplay);
    state_.lock()->overrideDisplayInternal.reset();
}

bool VScreenController::shouldDisplayContentInCurrentScreen() const {
    return MobileSDKManager::shared().publicUIActive() && state_.lock()->shouldDisplayInternalSDKUI;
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
    state_.lock()->overrideDisplayInternal = display;
    shouldShowSDKContent({});
}

void VScreenController::appendWithWhiteList(const std::string& screenName) {
    v_logger().debug(Tag::screen_change());
    state_.lock()->validScreens->appendWithWhiteList(screenName);
}

void VScreenController::removeWithWhiteList(const std::string& screenName) {
    v_logger().debug(Tag::screen_change());
    state_.lock()->validScreens->removeWithWhiteList(screenName);
}

void VScreenController::appendWithBlackList(const std::string& screenName) {
    v_logger().debug(Tag::screen_change());
    state_.lock()->validScreens->appendWithBlackList(screenName);
}

void VScreenController::removeWithBlackList(const std::string& screenName) {
    v_logger().debug(Tag::screen_change());
    state_.lock()->validScreens->removeWithBlackList(screenName);
}

void VScreenController::clearScreensBlackList() {
    v_logger().debug(Tag::screen_change());
    state_.lock()->validScreens->clearScreensBlackList();
}

} // namespace vosket

/*
 * Keeps the window's alpha in step with whether the manager lets content show on the current
 * screen. init() subscribes to the hide and show notifications and sets the first alpha without a
 * fade; after that, the two handlers fade the window.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VPresentationFloatingContainerWindow.hpp"

#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"

namespace vosket {
namespace {

bool carries(const Notification& notification, bool expected) {
    // The pointer form of any_cast gives null for another type instead of throwing, so such a
    // notification matches neither handler.
    const auto* flag = std::any_cast<bool>(&notification.object);
    return flag != nullptr && *flag == expected;
}

bool contentMayShow() {
    return MobileSDKManager::shared().shouldDisplayContentInCurrentScreen();
}

} // namespace

VPresentationFloatingContainerWindow::~VPresentationFloatingContainerWindow() {
    NSNotificationCenter::defaultCenter()->removeObserver(*this);
    logDeallocation(*this, DeallocationLine::verbose);
}

void VPresentationFloatingContainerWindow::init() {
    VPresentationContainerWindow::init();
    connectObservers();
    setAlpha(contentMayShow() ? 1 : 0);
}

VPresentationFloatingContainerViewController* VPresentationFloatingContainerWindow::containerViewController() const {
    // A root of the more general container class gives null here, and the inherited hitTest(),
    // which calls this override, then no longer filters by the card.
    return dynamic_cast<VPresentationFloatingContainerViewController*>(rootViewController().get());
}

void VPresentationFloatingContainerWindow::connectObservers() {
    auto& center = *NSNotificationCenter::defaultCenter();
    v_addObserver(center, *this, &VPresentationFloatingContainerWindow::hideContent,
                  MobileSDKManager::mobileSDKHideInternalContentNotification());
    v_addObserver(center, *this, &VPresentationFloatingContainerWindow::showContent,
                  MobileSDKManager::mobileSDKShowInternalContentNotification());
}

void VPresentationFloatingContainerWindow::hideContent(const Notification& notification) {
    // The payload alone is not enough: if false arrives while the manager still allows content,
    // the window stays.
    if (carries(notification, false) && alpha() != 0 && !contentMayShow()) {
        fadeTo(0);
    }
}

void VPresentationFloatingContainerWindow::showContent(const Notification& notification) {
    if (carries(notification, true) && alpha() == 0 && contentMayShow()) {
        fadeTo(1);
    }
}

void VPresentationFloatingContainerWindow::fadeTo(CGFloat alpha) {
    animate({.duration = 0.3}, [&] { setAlpha(alpha); });
}

} // namespace vosket

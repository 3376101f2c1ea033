/*
 * Makes a control's visibility follow the SDK's notifications. Set-up subscribes the handlers and
 * picks a starting alpha from the manager's state. Afterwards a notification either forces the
 * control in or out, or has it read that state again. The subscription tokens stay in
 * observations_ until the destructor returns them to the centre.
 */
#include "sdk/public/UI/VControl.hpp"

#include "platform/Foundation/NSCoder.hpp"
#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/Runtime/Weakly.hpp"
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/FrameworkBundle.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"

namespace vosket {
namespace {

constexpr TimeInterval fadeDuration = 0.3;

// Asks the manager afresh at each call, so a control made while the interface is already active
// starts at 1 without having seen a notification.
CGFloat restingAlpha() {
    return MobileSDKManager::shared().publicUIActive() ? 1 : 0;
}

} // namespace

Class& _VControl::staticClass() {
    static Class& cls = ClassBuilder<_VControl, UIControl>()
                            .initializer<CGRect>("initWithFrame:")
                            .initializer<NSCoder>("initWithCoder:")
                            .method("hideHostedContent:", &_VControl::hideHostedContent)
                            .method("showHostedContent:", &_VControl::showHostedContent)
                            .method("refreshContent:", &_VControl::refreshContent)
                            .method("nameNib", &_VControl::nameNib)
                            .method("classNib", &_VControl::classNib)
                            .build();
    return cls;
}

_VControl::~_VControl() {
    v_removeObservers(*NSNotificationCenter::defaultCenter(), observations_);
    logDeallocation(*this, DeallocationLine::verbose);
}

void _VControl::init() {
    UIControl::init();
    connectObservers();
    setAlpha(restingAlpha());
}

std::string _VControl::nameNib() const {
    return className();
}

UINib _VControl::classNib() const {
    return {nameNib(), frameworkBundle()};
}

void _VControl::connectObservers() {
    // Calling through a member pointer still dispatches virtually, so a subclass that overrides
    // one of these handlers gets its own version called.
    const auto observe = [this](NotificationName name, void (_VControl::*handler)()) {
        observations_.push_back(
            v_addObserver(*NSNotificationCenter::defaultCenter(), std::move(name), NSOperationQueue::main(),
                          weakly(this, [handler](_VControl& self, const Notification&) { (self.*handler)(); })));
    };
    observe(MobileSDKManager::mobileSDKHideHostedContentNotification(), &_VControl::hideHostedContent);
    observe(MobileSDKManager::mobileSDKShowHostedContentNotification(), &_VControl::showHostedContent);
    // Showing and hiding share one handler because it reads the manager's state and does not need
    // to know which notification came.
    observe(MobileSDKManager::mobileSDKShowInternalContentNotification(), &_VControl::refreshContent);
    observe(MobileSDKManager::mobileSDKHideInternalContentNotification(), &_VControl::refreshContent);
}

void _VControl::hideHostedContent() {
    fadeHostedContent(false);
}

void _VControl::showHostedContent() {
    fadeHostedContent(true);
}

void _VControl::fadeHostedContent(bool visible) {
    // The hidden flag cannot be animated, so on hiding it is set in the completion; set at once,
    // it would cut the fade short.
    animate(
        {.duration = fadeDuration}, [&] { setAlpha(visible ? 1 : 0); },
        weakly(this, [visible](_VControl& self, bool) { self.setHidden(!visible); }));
}

void _VControl::refreshContent() {
    // Starting from the current state lets a notification that arrives in mid-fade continue from
    // the alpha reached, without a jump.
    const auto options = UIViewAnimationOptions::beginFromCurrentState | UIViewAnimationOptions::curveEaseInOut;
    animate({.duration = fadeDuration, .options = options}, [&] { setAlpha(restingAlpha()); });
}

} // namespace vosket

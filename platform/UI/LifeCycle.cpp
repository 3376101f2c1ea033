/*
 * Moves one application and its window scene through launch, activation, backgrounding and
 * disconnection. The steps test the scene's state with isIn and change it through enter, which
 * stores the state before it posts, so observers read the new value. Going down, disconnect runs
 * enterBackground, which runs deactivate, so an active scene passes through each state between.
 * Web links become browsing activities and other links become URL contexts, both at launch and
 * later.
 */
#include "platform/UI/LifeCycle.hpp"

#include "platform/Foundation/NSNotificationCenter.hpp"
#include "platform/UI/Stage.hpp"
#include "platform/UI/UIApplication.hpp"

namespace platform {
namespace {

using State = UIScene::ActivationState;

void post(const char* name, std::shared_ptr<NSObject> object) {
    NSNotificationCenter::defaultCenter()->post({.name = name, .object = boxed(std::move(object))});
}

bool isWebLink(const URL& link) {
    const std::string scheme = link.scheme();
    return scheme == "http" || scheme == "https";
}

NSUserActivity browsing(const URL& link) {
    return {NSUserActivityTypeBrowsingWeb, link};
}

UIScene::ConnectionOptions optionsWith(const std::vector<URL>& links) {
    UIScene::ConnectionOptions options;
    for (const URL& link : links) {
        if (isWebLink(link)) {
            options.userActivities.push_back(browsing(link));
        } else {
            options.urlContexts.push_back({link});
        }
    }
    return options;
}

} // namespace

LifeCycle::LifeCycle(HostDelegates delegates) : delegates_(std::move(delegates)) {}

void LifeCycle::launch(const std::vector<URL>& links) {
    // The flag is set before any delegate runs, so a launch call from inside a delegate's callback
    // returns here too.
    if (std::exchange(hasLaunched_, true)) {
        return;
    }
    // A host without scenes shows its window while it launches, and that window needs a scene to join.
    if (!delegates_.scene) {
        attachScene();
    }
    if (delegates_.application) {
        delegates_.application->applicationDidFinishLaunching();
    }
    post(UIApplicationDidFinishLaunchingNotification, strong(&UIApplication::shared()));

    if (delegates_.scene) {
        // The scene joins the application's list before the delegate is called, because the host
        // makes its window inside that call.
        attachScene();
        delegates_.scene->sceneWillConnect(scene_, {.persistentIdentifier = "main"}, optionsWith(links));
    }
    post(UISceneWillConnectNotification, scene_);
    enter(State::foregroundInactive, UISceneWillEnterForegroundNotification);
}

void LifeCycle::activate() {
    // Two separate tests, so one call takes a background scene through foregroundInactive to
    // foregroundActive, with both notifications.
    if (isIn(State::background)) {
        enter(State::foregroundInactive, UISceneWillEnterForegroundNotification);
    }
    if (isIn(State::foregroundInactive)) {
        enter(State::foregroundActive, UISceneDidActivateNotification);
    }
}

void LifeCycle::deactivate() {
    if (isIn(State::foregroundActive)) {
        Stage::main().cancelTouch();
        enter(State::foregroundInactive, UISceneWillDeactivateNotification);
    }
}

void LifeCycle::enterBackground() {
    deactivate();
    if (isIn(State::foregroundInactive)) {
        enter(State::background, UISceneDidEnterBackgroundNotification);
    }
}

void LifeCycle::disconnect() {
    enterBackground();
    if (isIn(State::background)) {
        // The scene leaves the list before observers hear of it. The member still holds it, now
        // unattached, so later steps do nothing.
        std::erase(UIApplication::shared().connectedScenes_, scene_);
        enter(State::unattached, UISceneDidDisconnectNotification);
    }
}

void LifeCycle::open(const URL& link) {
    // Before launch there is no scene to dereference. Links that come then, or after the
    // disconnection, are dropped.
    if (!delegates_.scene || !scene_ || isIn(State::unattached)) {
        return;
    }
    if (isWebLink(link)) {
        delegates_.scene->sceneContinue(*scene_, browsing(link));
    } else {
        delegates_.scene->sceneOpenURLContexts(*scene_, {UIOpenURLContext{link}});
    }
}

void LifeCycle::attachScene() {
    scene_ = make<UIWindowScene>();
    UIApplication::shared().connectedScenes_.push_back(scene_);
}

bool LifeCycle::isIn(State state) const {
    return scene_ && scene_->activationState_ == state;
}

void LifeCycle::enter(State state, const char* notification) {
    scene_->activationState_ = state;
    post(notification, scene_);
}

} // namespace platform

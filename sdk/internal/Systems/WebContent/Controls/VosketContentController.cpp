/*
 * Runs one web page for a session: it builds the web view with its scripts and handlers, places it
 * in a container, loads the session's URL and passes on what the page reports. `init` must have
 * run before a command or a load, since it creates the web controller and the web view. Commands
 * go out through the web controller. Reports come back through the `webController...` methods and
 * go on to `tellDelegates`, unless the page was left or an event has the wrong class. That calls
 * this object first, so `State` is up to date before the outside delegate hears.
 */
#include "sdk/internal/Systems/WebContent/Controls/VosketContentController.hpp"

#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/CustomUI/WebKit/VWebViewLeakAvoider.hpp"
#include "sdk/internal/Extensions/UIKit/LayoutConstraints.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/ReverseDomain.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VWebController.hpp"
#include "sdk/internal/Systems/WebContent/UI/VDisplayView.hpp"
#include "sdk/internal/Utilities/TaskWorker/MainThread.hpp"
#include "sdk/internal/VSessionConfiguration.hpp"
#include "sdk/internal/WebConstants/JavaScripts.hpp"
#include "sdk/public/Offering/VosketOfferingRequest.hpp"
#include "sdk/public/Transaction/VosketTransactionRequest.hpp"

namespace vosket {

VosketContentController::VosketContentController(std::shared_ptr<VSessionConfiguration> configuration)
    : configuration_(std::move(configuration)), displayView_(make<VDisplayView>()),
      context_(State{}, reverseDomainLabel(".mobile.sdk.controller")) {}

void VosketContentController::init() {
    NSObject::init();
    // The web controller gets only a weak reference to this object, which owns it, so the two do
    // not keep each other alive.
    const auto webController = make<VWebController>(weak(this));
    webController_ = webController;
    messageHandler_ = make<VWebViewLeakAvoider>(webController);

    const auto webView = VWebView::make(messageHandler_);
    webView->setNavigationDelegate(webController);
    webView->setUIDelegate(webController);
    webView->setInspectable(configuration_->inspectable());
    // Both scripts act on later loads only, so they must be installed before the first one, which
    // `display` or `refreshContent` starts. Without a content origin, no saved data is put into
    // the page.
    webController->triggerSetZoomScale(*webView);
    if (const auto origin = configuration_->contentOrigin()) {
        webController->triggerLoadUserData(*webView, *origin);
    }
    // The web view must be in the display view before `fixZoomScale`, which finds it there through
    // `webContent`.
    displayView_->setWebContent(webView);
    fixZoomScale();
}

VosketContentController::~VosketContentController() {
    // `webView` is a reference obtained through the display view, so the handlers are removed
    // before `displayView_` is reset. The check covers a display view that holds no web view.
    if (const auto& webView = webContent()) {
        webView->stopLoading();
        for (const char* name : MobileSDKConstants::JavaScripts::HandlerAction::all) {
            webView->configuration().userContentController->removeScriptMessageHandler(name);
        }
    }
    displayView_.reset();
    logDeallocation(*this, DeallocationLine::plain);
}

// Starts no load. The new configuration's URL is used from the next load on, while `identifier`
// and `contentOrigin` answer from it at once.
void VosketContentController::setConfiguration(std::shared_ptr<VSessionConfiguration> configuration) {
    configuration_ = std::move(configuration);
}

std::string VosketContentController::identifier() const {
    return configuration_->apiKey();
}

std::optional<std::string> VosketContentController::contentOrigin() const {
    return configuration_->contentOrigin();
}

std::optional<URL> VosketContentController::contentURL() const {
    return configuration_->sessionURL();
}

// Built anew on each call, so it follows a configuration that was replaced since the last load.
std::optional<URLRequest> VosketContentController::contentRequest() const {
    const auto url = contentURL();
    return url ? std::optional(URLRequest{*url}) : std::nullopt;
}

const std::shared_ptr<VWebView>& VosketContentController::webContent() const {
    return displayView_->webContent();
}

bool VosketContentController::isContentDisplayed() const {
    return displayView_->superview() != nullptr;
}

void VosketContentController::setContainerViewController(std::weak_ptr<UIViewController> controller) {
    containerViewController_ = std::move(controller);
}

bool VosketContentController::isWebInspectable() const {
    return webContent()->isInspectable();
}

void VosketContentController::setWebInspectable(bool inspectable) {
    webContent()->setInspectable(inspectable);
}

std::shared_ptr<VosketContentControllerDelegate> VosketContentController::delegate() const {
    return externalDelegate_.lock();
}

void VosketContentController::setDelegate(std::weak_ptr<VosketContentControllerDelegate> delegate) {
    externalDelegate_ = std::move(delegate);
}

// Placing and loading

void VosketContentController::display(UIView& container) {
    context_.setMember(&State::shouldPreventDisplay, false);
    setContainerView(weak(&container));
    container.layoutIfNeeded();
    if (!isContentDisplayed()) {
        place(container);
    }
    refreshContent();
}

void VosketContentController::place(UIView& container) {
    // Must come before the activation below, because UIKit needs both views of a constraint in one
    // hierarchy by then.
    container.addSubview(displayView_);
    auto constraints = v_constraints(container, *displayView_,
                                     {equal(&UIView::topAnchor, &UIView::topAnchor),
                                      equal(&UIView::leadingAnchor, &UIView::leadingAnchor),
                                      equal(&UIView::trailingAnchor, &UIView::trailingAnchor)},
                                     UILayoutPriorityRequired);
    // The required top and side edges fix the position and the width. The equal height has low
    // priority, so a stronger constraint may change it: in a container 600 points high the view is
    // 600 high, unless a stronger one asks for, say, 80.
    const auto wishForSame = [&](DimensionSelector dimension) {
        return v_constraint(container, *displayView_, equal(dimension, dimension), UILayoutPriorityDefaultLow);
    };
    const auto height = wishForSame(&UIView::heightAnchor);
    const auto width = wishForSame(&UIView::widthAnchor);

    // `std::exchange` stores the new pair and returns the old one, so the loop runs over nothing
    // at the first placement and over two constraints at each later one.
    for (const auto& earlier : std::exchange(displayConstraints_, {height, width})) {
        displayView_->removeConstraint(*earlier);
    }
    displayView_->setDisplayConstraintHeight(height);
    displayView_->setDisplayConstraintWidth(width);

    constraints.insert(constraints.end(), {height, width});
    NSLayoutConstraint::activate(constraints);
}

// The next `display` places the view again, since it then has no superview.
void VosketContentController::remove(UIView&) {
    displayView_->removeFromSuperview();
    containerViewController_.reset();
    containerView_.reset();
}

void VosketContentController::refreshContent() {
    // The block holds a plain `this`, which relies on `v_onMain` running it before the call
    // returns.
    v_onMain([this] {
        // A finished load sets this flag, so it must be cleared first, or `internalRefreshContent`
        // would return without loading.
        context_.setMember(&State::shouldPreventDisplay, false);
        internalRefreshContent();
    });
}

void VosketContentController::internalRefreshContent() {
    if (context_.member(&State::shouldPreventDisplay)) {
        return;
    }
    const auto request = contentRequest();
    // The page that is there stays as it is, and no delegate is told.
    if (!request) {
        v_logger().error("Unable to load the content, there is no content URL", Tag::general());
        return;
    }
    webContent()->stopLoading();
    webContent()->load(*request);
    fixZoomScale();
}

// With both limits at 1 the scale has no room to move. `init` calls this once, and each started
// load calls it again.
void VosketContentController::fixZoomScale() {
    WKScrollView& scrollView = webContent()->scrollView();
    scrollView.minimumZoomScale = 1;
    scrollView.maximumZoomScale = 1;
}

// Commands

template <class Method, class... Arguments>
void VosketContentController::tellDelegates(Method method, const Arguments&... arguments) {
    // Both pointers are taken before the first call and held to the last, so neither object can go
    // away while it is being told, and a delegate set during the calls hears from the next report
    // on. This controller comes first: after a finished load, `isLoaded` is already true when the
    // outside delegate is called.
    const std::shared_ptr<Delegate> delegates[] = {strong(this), externalDelegate_.lock()};
    for (const auto& delegate : delegates) {
        if (delegate) {
            std::invoke(method, *delegate, *this, arguments...);
        }
    }
}

void VosketContentController::triggerToggleState() {
    webController_->triggerToggleState(*webContent());
}

void VosketContentController::triggerSaveUserData() {
    webController_->triggerSaveUserData(*webContent());
}

void VosketContentController::triggerAddOffering(const VosketOfferingRequest& request) {
    // The answer may come after the caller's request is gone, so the callback shares ownership of
    // a copy. It holds the controller weakly, so an answer that comes after the controller's end
    // is dropped.
    const auto sent = make<VosketOfferingRequest>(request);
    const auto reportAnswer = [weakSelf = weak(this), sent](const auto& result, const auto& /*error*/) {
        if (const auto self = weakSelf.lock()) {
            self->tellDelegates(&Delegate::contentControllerDidHandleAddOffering, addOfferingResponseFromResult(result),
                                *sent);
        }
    };
    webController_->triggerAddOffering(*webContent(), *sent, reportAnswer);
}

void VosketContentController::triggerTransaction(const VosketTransactionRequest& request) {
    webController_->triggerTransaction(*webContent(), *make<VosketTransactionRequest>(request));
}

void VosketContentController::triggerUpdateParameters(const URL& url) {
    webController_->triggerParametersUpdate(*webContent(), url);
}

// Reports

void VosketContentController::webControllerDidFinishLoading(VWebController&, const std::string& identifier) {
    tellDelegates(&Delegate::contentControllerDidFinishLoading, identifier);
}

void VosketContentController::webControllerDidFailLoading(VWebController&, const std::string& identifier,
                                                          const NSError& error) {
    tellDelegates(&Delegate::contentControllerDidFailLoading, identifier, error);
}

// Brings the session's page back by a full load. The delegates are not told that it was left.
void VosketContentController::webControllerDidLeaveContent(VWebController&) {
    refreshContent();
}

// Starts no load itself. The page comes back with the next `display` or `refreshContent`.
void VosketContentController::webControllerDidLosePage(VWebController&) {
    tellDelegates(&Delegate::contentControllerDidLosePage);
}

void VosketContentController::contentControllerDidFinishLoading(VosketContentController&, const std::string&) {
    context_.setMember(&State::isLoaded, true);
    // From here on `internalRefreshContent` does nothing until `display` or `refreshContent`
    // clears this again.
    context_.setMember(&State::shouldPreventDisplay, true);
}

// `shouldPreventDisplay` is left as it was, so a failed load does not hold back the next one.
void VosketContentController::contentControllerDidFailLoading(VosketContentController&, const std::string&,
                                                              const NSError&) {
    context_.setMember(&State::isLoaded, false);
}

// `Event` is deduced from the method's parameter. The cast sorts out an event whose name fits but
// whose class does not: a plain `VMetadata` named `loaded` is no `VLoadedMetadata`, so it reaches
// no delegate.
template <class Event>
void VosketContentController::dispatch(const VMetadata& event,
                                       void (Delegate::*method)(VosketContentController&, const Event&)) {
    if (const auto* typed = dynamic_cast<const Event*>(&event)) {
        tellDelegates(method, *typed);
    }
}

void VosketContentController::webControllerDidReceiveEvent(VWebController&, const VMetadata& event) {
    // The text is passed as a function, so it is put together only if the logger calls it.
    v_logger().verbose([&] { return "Event named: " + std::string(vosket::description(event.name())); },
                       Tag::general());
    // The name picks the method, and with it the class that `dispatch` checks for. There is no
    // default case, so a compiler can warn when a new name lacks one.
    switch (event.name()) {
    case WebEventName::initiated:
        return dispatch(event, &Delegate::contentControllerDidInitiate);
    case WebEventName::loaded:
        return dispatch(event, &Delegate::contentControllerDidLoadVosket);
    case WebEventName::minimize:
        return dispatch(event, &Delegate::contentControllerDidToggleMinimizedState);
    case WebEventName::maximize:
        return dispatch(event, &Delegate::contentControllerDidToggleMaximizedState);
    case WebEventName::leave:
        return dispatch(event, &Delegate::contentControllerDidTriggerLeave);
    case WebEventName::offeringClicked:
        return dispatch(event, &Delegate::contentControllerDidClick);
    case WebEventName::showSnackbar:
        return dispatch(event, &Delegate::contentControllerWillShow);
    case WebEventName::saveUserData:
        return dispatch(event, &Delegate::contentControllerTriggerStore);
    case WebEventName::presentUI:
        return dispatch(event, &Delegate::contentControllerTriggerPresentUI);
    case WebEventName::openShare:
        return dispatch(event, &Delegate::contentControllerTriggerOpenShare);
    case WebEventName::clipboard:
        return dispatch(event, &Delegate::contentControllerTriggerClipboard);
    case WebEventName::openDMService:
        return dispatch(event, &Delegate::contentControllerTriggerDMService);
    }
}

} // namespace vosket

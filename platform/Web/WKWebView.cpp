/*
 * Joins a page of the web engine to the app's delegates and message handlers. The public methods
 * pass loads, settings and scripts on to `page_`, and the engine reports back through the methods
 * whose names begin with `page`. Loading events go straight to a delegate, whereas messages and
 * evaluation results pass through `intake_` and leave it in `deliverReadyMessages`, which keeps
 * them in the page's order. `init` makes `page_`, so it must run before anything that uses the
 * page. Delegates are held weakly, and the view holds itself while it calls out.
 */
#include "platform/Web/WKWebView.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "platform/UI/UITapGestureRecognizer.hpp"

namespace platform {
namespace {

std::shared_ptr<UITapGestureRecognizer> tapRecognizer(int numberOfTaps) {
    auto recognizer = make<UITapGestureRecognizer>();
    recognizer->setNumberOfTapsRequired(numberOfTaps);
    return recognizer;
}

/// Main thread only.
std::vector<WKWebView*>& livingWebViews() {
    // Bare pointers: a view enters in `init` and leaves in its destructor, so none stays here
    // after its view is gone.
    static std::vector<WKWebView*> views;
    return views;
}

} // namespace

// The intake asks the controller whether a body is wanted, and calls for delivery when a worker is
// done or an answer has come. The page is not made until `init`.
WKWebView::WKWebView(CGRect frame, WKWebViewConfiguration configuration)
    : NativeView(frame),
      configuration_(std::move(configuration)), scrollView_{.gestureRecognizers = {tapRecognizer(1), tapRecognizer(2)}},
      intake_(
          [this](const WKScriptMessage& message) { return configuration_.userContentController->readsBody(message); },
          [this] { deliverReadyMessages(); }) {}

WKWebView::~WKWebView() {
    std::erase(configuration_.userContentController->webViews_, this);
    std::erase(livingWebViews(), this);
}

void WKWebView::deliverAllMessagesTaken() {
    // A handler may destroy views.
    for (WKWebView* view : std::vector(livingWebViews())) {
        // The copy may still name a view that an earlier handler destroyed, so the pointer is
        // looked up among the living before it is used.
        if (std::ranges::find(livingWebViews(), view) != livingWebViews().end()) {
            // Blocks until the workers are done. Without it, delivery would stop at the first
            // entry that is still being read.
            view->intake_.finishReading();
            view->deliverReadyMessages();
        }
    }
}

void WKWebView::init() {
    NativeView::init();
    // The page must exist before its content can be placed and before `applyUserContent` uses it.
    page_ = WebEngine::current().makePage(configuration_, *this);
    setContent(page_->content());
    configuration_.userContentController->webViews_.push_back(this);
    livingWebViews().push_back(this);
    // The controller may have received scripts and handlers before this view was registered, and
    // it reports only later changes.
    applyUserContent();
}

void WKWebView::setNavigationDelegate(std::weak_ptr<WKNavigationDelegate> delegate) {
    navigationDelegate_ = std::move(delegate);
}

void WKWebView::setUIDelegate(std::weak_ptr<WKUIDelegate> delegate) {
    uiDelegate_ = std::move(delegate);
}

void WKWebView::setInspectable(bool inspectable) {
    isInspectable_ = inspectable;
    applySettings();
}

void WKWebView::setAllowsBackForwardNavigationGestures(bool allows) {
    allowsBackForwardNavigationGestures_ = allows;
    applySettings();
}

void WKWebView::load(const URLRequest& request) {
    // `scrollView_` is a plain record that tells nobody when it changes, so its current values are
    // handed over before each load.
    applySettings();
    page_->load(request);
}

void WKWebView::stopLoading() {
    page_->stopLoading();
}

void WKWebView::evaluateJavaScript(const std::string& script, JavaScriptCompletion completionHandler) {
    // An empty completion must not reach the intake, because calling an empty `std::function`
    // throws.
    if (!completionHandler) {
        page_->evaluate(script, {});
        return;
    }
    // The engine answers behind what the page posted before; the intake keeps it there.
    page_->evaluate(script, [take = intake_.answerTaker(), completion = std::move(completionHandler)](
                                const std::optional<Value>& result, const std::optional<NSError>& error) {
        // Result and error are copied, since the answer may have to wait behind a body being read,
        // long after the engine's references have ended.
        take([completion, result, error] { completion(result, error); });
    });
}

void WKWebView::applySettings() {
    // Zoom needs a minimum below the maximum: the defaults 1 and 5 allow it, while 1 and 1 turn it
    // off.
    page_->apply({.isInspectable = isInspectable_,
                  .isOpaque = isOpaque(),
                  .isScrollEnabled = scrollView_.isScrollEnabled,
                  .isZoomEnabled = scrollView_.minimumZoomScale < scrollView_.maximumZoomScale,
                  .allowsBackForwardNavigationGestures = allowsBackForwardNavigationGestures_});
}

void WKWebView::applyUserContent() {
    const WKUserContentController& controller = *configuration_.userContentController;
    page_->setUserContent(controller.userScripts(), controller.scriptMessageHandlerNames());
}

void WKWebView::tellDelegate(FunctionRef<void(WKNavigationDelegate&)> call) {
    // Holds both the view and the delegate for the length of the call, so that a delegate which
    // lets go of either does not destroy it midway. With either gone, `call` does not run.
    const auto self = strong(this);
    if (const auto delegate = navigationDelegate(); self && delegate) {
        call(*delegate);
    }
}

void WKWebView::pageDidPost(std::vector<WKScriptMessage> messages, CrossingReceipt receipt) {
    intake_.take(std::move(messages), std::move(receipt));
    // The intake gives no notice for a crossing that needs no reading, so it is fetched here at
    // once. If something is still waiting ahead of it, the loop ends early and a later notice
    // resumes it.
    deliverReadyMessages();
}

void WKWebView::pageDidRunFirstDocumentScript(const WKUserScript& script) {
    configuration_.userContentController->firstDocumentScriptDidRun(script);
}

void WKWebView::deliverReadyMessages() {
    // Whatever a handler does, the view and its page stay until the last message that is ready is delivered.
    const auto self = strong(this);
    if (!self) {
        return;
    }
    const auto controller = configuration_.userContentController;
    // Asks anew at each turn, so whatever a handler adds that is ready goes out in the same run.
    while (auto delivery = intake_.next()) {
        for (const WKScriptMessage& message : delivery->messages) {
            controller->deliver(message);
        }
        // Let go only after every message of the crossing has been handled, and before the next
        // delivery begins.
        delivery->receipt = {};
        if (delivery->answer) {
            delivery->answer();
        }
    }
}

void WKWebView::pageWillNavigate(const WKNavigationAction& action,
                                 const WKNavigationDelegate::ActionDecisionHandler& decisionHandler) {
    // `tellDelegate` does nothing without a delegate, and the engine's question would then stay
    // open, so the default is given here.
    if (navigationDelegate_.expired()) {
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    tellDelegate(
        [&](auto& delegate) { delegate.webViewDecidePolicyForNavigationAction(*this, action, decisionHandler); });
}

void WKWebView::pageDidReceive(const URLResponse& response,
                               const WKNavigationDelegate::DecisionHandler& decisionHandler) {
    if (navigationDelegate_.expired()) {
        decisionHandler(WKNavigationResponsePolicy::allow);
        return;
    }
    tellDelegate([&](auto& delegate) { delegate.webViewDecidePolicy(*this, response, decisionHandler); });
}

void WKWebView::pageDidRequestWindow(const URLRequest& request) {
    const auto self = strong(this);
    const auto delegate = uiDelegate();
    // The new view is held here only while its load starts; the delegate must keep it if it is to
    // last.
    if (const auto window = self && delegate ? delegate->webViewCreateWebView(*this, request) : nullptr) {
        window->load(request);
    }
}

void WKWebView::pageDidCommitLoading() {
    tellDelegate([&](auto& delegate) { delegate.webViewDidCommit(*this); });
}

void WKWebView::pageDidFinishLoading() {
    tellDelegate([&](auto& delegate) { delegate.webViewDidFinish(*this); });
}

void WKWebView::pageDidFailLoading(const NSError& error, bool wasCommitted) {
    // A load that was stopped or replaced is an everyday event and stays out of the log, but the
    // delegate still hears of it.
    if (error.code() != static_cast<int>(WKErrorCode::loadCancelled)) {
        NSLog("A web page failed to load: " + error.localizedDescription());
    }
    tellDelegate([&](auto& delegate) {
        // Decides whether the delegate hears of a document that broke off while showing, or of one
        // that never replaced the old.
        if (wasCommitted) {
            delegate.webViewDidFail(*this, error);
        } else {
            delegate.webViewDidFailProvisionalNavigation(*this, error);
        }
    });
}

void WKWebView::pageProcessDidTerminate() {
    NSLog("The process of a web page ended unexpectedly");
    // `page_` is kept, so a later `load` goes to the same page object.
    tellDelegate([&](auto& delegate) { delegate.webViewWebContentProcessDidTerminate(*this); });
}

} // namespace platform

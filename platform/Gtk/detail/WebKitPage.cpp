/*
 * Connects a WebKitGTK view to its client. The view's signals, the main frame's watch and the
 * crossings from page scripts come in; the client hears of navigations, responses, commits and
 * failures, and its answers settle the engine's policy decisions, at once or later. A navigation
 * is noted at its action and asked about there, at its response, or both. Messages and script
 * answers share the queue arrived_, which keeps them in the page's order. A call to the client may
 * destroy the page, so late answers reach it through a weak pointer to self_.
 */
#include "platform/Gtk/detail/WebKitPage.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Foundation/JSON.hpp"
#include "platform/Gtk/WidgetContent.hpp"
#include "platform/Gtk/detail/AsyncCompletion.hpp"
#include "platform/Gtk/detail/WebKitProcesses.hpp"
#include "platform/Gtk/detail/WebKitSettings.hpp"

#include <algorithm>
#include <ranges>

namespace platform {
namespace {

/// The engine lets characters stand, such as "|" or a lone "%", that a `URL` holds only as escapes.
std::optional<URL> urlFrom(const char* text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    // An address that already parses is kept exactly as it is; the escaping below is only for the
    // others.
    if (auto url = URL::fromString(text)) {
        return url;
    }
    const auto escaped = [&](const char* kept) {
        return URL::fromString(takeString(g_uri_escape_string(text, kept, FALSE)));
    };
    // The first attempt keeps "%" and so the escapes already there: "a|b%20c" becomes "a%7Cb%20c".
    // If a lone "%" still spoils it, the second escapes every "%", so that "100%" becomes
    // "100%25". It also turns "%20" into "%2520" and "#" into "%23", which is why it comes last.
    const auto url = escaped(G_URI_RESERVED_CHARS_ALLOWED_IN_PATH "?#%");
    return url ? url : escaped(G_URI_RESERVED_CHARS_ALLOWED_IN_PATH "?");
}

HTTPHeaderFields fieldsOf(SoupMessageHeaders* headers) {
    HTTPHeaderFields fields;
    SoupMessageHeadersIter iterator;
    soup_message_headers_iter_init(&iterator, headers);
    const char* name = nullptr;
    const char* value = nullptr;
    while (soup_message_headers_iter_next(&iterator, &name, &value)) {
        // A name that the iterator gives twice makes two entries; values are not joined.
        fields.emplace_back(name, value);
    }
    return fields;
}

URLResponse converted(WebKitURIResponse* response) {
    URLResponse result{.url = urlFrom(webkit_uri_response_get_uri(response))};
    // A response that did not come over HTTP has no headers, and its http part stays unset.
    if (SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(response)) {
        result.http = {static_cast<int>(webkit_uri_response_get_status_code(response)), fieldsOf(headers)};
    }
    return result;
}

bool isCancellation(const GError& error) {
    // A load that ends because its policy decision was ignored counts as cancelled, just like one
    // that was stopped.
    return g_error_matches(&error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
           g_error_matches(&error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
}

/// Whether the script that the host evaluated said true.
bool isTrue(GAsyncResult* result) {
    const OwnedObject<GObject> view(g_async_result_get_source_object(result));
    // A script that fails gives no value, and any value but a boolean counts as false too. The
    // error itself is dropped.
    const OwnedObject<JSCValue> value(
        webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view.get()), result, nullptr));
    return value && jsc_value_is_boolean(value.get()) && jsc_value_to_boolean(value.get());
}

/// As many as a page may start before the first of them is answered, and more.
constexpr std::size_t notedActionsKept = 64;

void decide(WebKitPolicyDecision* decision, bool allowed) {
    if (allowed) {
        webkit_policy_decision_use(decision);
    } else {
        webkit_policy_decision_ignore(decision);
    }
}

WebKitNavigationAction* navigationActionOf(WebKitPolicyDecision* decision) {
    return webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
}

std::string requestURIOf(WebKitNavigationAction* action) {
    return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

/// The engine's request for a redirect already says where its answer goes: "document" only for the main frame. The
/// request of any other navigation says nothing yet.
std::optional<bool> isRedirectForMainFrame(WebKitNavigationAction* action) {
    SoupMessageHeaders* headers = webkit_uri_request_get_http_headers(webkit_navigation_action_get_request(action));
    const char* destination = headers != nullptr ? soup_message_headers_get_one(headers, "Sec-Fetch-Dest") : nullptr;
    // Without the header the answer is unknown, which callers must keep apart from false, the
    // answer for a destination such as "iframe".
    if (destination == nullptr) {
        return std::nullopt;
    }
    return std::string_view(destination) == "document";
}

/// Whether following the link only moves to another fragment of the document on screen.
bool isWithinDocument(std::string_view link, const std::optional<URL>& document) {
    // With "/p#one" on screen, a link to "/p#two" stays within the document, while "/q#two" does
    // not. A link to "/p" has no fragment and counts as a load.
    const auto fragment = link.find('#');
    if (!document || fragment == std::string_view::npos) {
        return false;
    }
    const std::string current = document->absoluteString();
    return link.substr(0, fragment) == std::string_view(current).substr(0, current.find('#'));
}

/// Whether the address alone says where the document is from; for `about:blank` and the like only the document does.
bool hasOriginOfItsOwn(const std::optional<URL>& url) {
    return url && url->origin().has_value();
}

/// The origin of the document that said it was leaving for this address, which has no origin of its own.
std::string initiatorOf(const std::optional<URL>& committed,
                        const std::optional<MainFrameWatch::DocumentLeaving>& leaving) {
    // All of it must hold: an address with an origin of its own, or one other than the document
    // announced, gives an empty string.
    const bool isWhereItLeftFor =
        leaving && committed && !hasOriginOfItsOwn(committed) && committed->absoluteString() == leaving->uri;
    return isWhereItLeftFor ? leaving->documentOrigin : std::string();
}

void setPinchEnabled(GtkWidget* widget, bool enabled) {
    const OwnedObject<GListModel> controllers(gtk_widget_observe_controllers(widget));
    // The zoom gesture belongs to the engine's view, so it is found by its type among the
    // controllers. In the phase "none" it receives no events.
    for (guint index = 0; index < g_list_model_get_n_items(controllers.get()); ++index) {
        const OwnedObject<GObject> controller(g_list_model_get_object(controllers.get(), index));
        if (GTK_IS_GESTURE_ZOOM(controller.get())) {
            gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(controller.get()),
                                                       enabled ? GTK_PHASE_BUBBLE : GTK_PHASE_NONE);
        }
    }
}

} // namespace

// The web context, network session and content manager are construct-only properties of the view,
// so they are handed over as it is made and cannot be exchanged later.
WebKitPage::WebKitPage(const WKWebViewConfiguration& configuration, Client& client)
    : client_(client), session_(WebKitSession::of(*configuration.websiteDataStore)),
      userContent_([this](WebKitUserContent::Crossing crossing) { receive(std::move(crossing)); },
                   [&client](const WKUserScript& script) { client.pageDidRunFirstDocumentScript(script); }),
      view_(retainObject(WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW,                                //
                                                      "web-context", webProcessContext(),                  //
                                                      "network-session", session_->networkSession(),       //
                                                      "user-content-manager", userContent_.manager(),      //
                                                      "settings", makeWebKitSettings(configuration).get(), //
                                                      nullptr)))),
      content_(makeWidgetContent(GTK_WIDGET(view_.get()))),
      watch_(userContent_.manager(), WebKitUserContent::privateWorld,
             [this](const MainFrameWatch::Report& report) { watchReported(report); }) {
    // Comes last because the handlers use the members built above.
    connectSignals();
}

WebKitPage::~WebKitPage() {
    // An evaluation still here with an answer was waiting for its turn in the queue. It is
    // completed from the main queue, not in the midst of destruction. One without an answer is
    // completed by the callback that evaluate left with the engine, so neither is lost or answered
    // twice.
    for (auto& [number, evaluation] : evaluations_) {
        if (evaluation.answer) {
            DispatchQueue::main().async(
                [completion = std::move(evaluation.completion), answer = std::move(*evaluation.answer)] {
                    completion(answer.result, answer.error);
                });
        }
    }
}

void WebKitPage::connectSignals() {
    const auto on = [this](const char* signal, auto handler) {
        connections_.emplace_back(view_.get(), signal, std::move(handler));
    };
    on("load-changed", [this](WebKitLoadEvent event) { loadChanged(event); });
    // Answering that it is handled keeps the engine from loading an error page of its own.
    on("load-failed", [this](WebKitLoadEvent, char* /*url*/, GError* error) -> gboolean {
        loadFailed(*error);
        return TRUE;
    });
    // The engine's action does not say which frame it is for. What the main frame's watch saw, or a redirect's request,
    // says it for some; the others are asked about at their response decision, which does say it.
    on("decide-policy", [this](WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) -> gboolean {
        // TRUE tells the engine that the decision is being handled, even if the client answers
        // only later. Until then a retained reference keeps the decision alive.
        switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
            decideAction(decision);
            return TRUE;
        case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
            decideNewWindow(decision);
            return TRUE;
        case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
            decideNavigationThenResponse(decision);
            return TRUE;
        }
        return FALSE;
    });
    on("notify::uri", [this](GParamSpec*) { uriChanged(); });
    on("create", [this](WebKitNavigationAction* action) -> GtkWidget* {
        requestWindow(action);
        // Without a widget the engine opens no window of its own; the client has merely been told
        // the address.
        return nullptr;
    });
    on("script-dialog", [](WebKitScriptDialog* dialog) -> gboolean {
        // A page that asks whether it may be left is answered yes, so it cannot hold up a
        // navigation. Every other dialog counts as handled without being shown.
        if (webkit_script_dialog_get_dialog_type(dialog) == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM) {
            webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
        }
        return TRUE;
    });
    // Left to itself, the engine would let any frame block the host with a modal print dialog.
    on("print", [](WebKitPrintOperation*) -> gboolean { return TRUE; });
    on("web-process-terminated", [this](WebKitWebProcessTerminationReason) { client_.pageProcessDidTerminate(); });
}

void WebKitPage::apply(const Settings& settings) {
    WebKitSettings* engineSettings = webkit_web_view_get_settings(view_.get());
    webkit_settings_set_enable_developer_extras(engineSettings, settings.isInspectable);
    webkit_settings_set_enable_back_forward_navigation_gestures(engineSettings,
                                                                settings.allowsBackForwardNavigationGestures);
    // White lies behind an opaque page; otherwise the background is clear, and what is behind the
    // view shows wherever the page paints nothing.
    const GdkRGBA background = settings.isOpaque ? GdkRGBA{1, 1, 1, 1} : GdkRGBA{0, 0, 0, 0};
    webkit_web_view_set_background_color(view_.get(), &background);
    userContent_.setScrollEnabled(settings.isScrollEnabled);
    setPinchEnabled(GTK_WIDGET(view_.get()), settings.isZoomEnabled);
}

void WebKitPage::setUserContent(const std::vector<WKUserScript>& scripts,
                                const std::vector<std::string>& handlerNames) {
    userContent_.setScripts(scripts, handlerNames);
}

void WebKitPage::load(const URLRequest& request) {
    session_->adoptTrustedCertificates();
    // Set before the call, so that an address change during it is not taken by uriChanged for that
    // of the committed document.
    loadState_ = LoadState::provisional;
    webkit_web_view_load_uri(view_.get(), request.url.absoluteString().c_str());
}

void WebKitPage::stopLoading() {
    webkit_web_view_stop_loading(view_.get());
}

void WebKitPage::evaluate(const std::string& script, JavaScriptCompletion completion) {
    // With nobody waiting for the answer, there is no order to keep, and no evaluation is
    // recorded.
    if (!completion) {
        runInPage(view_.get(), script);
        return;
    }
    // The answer is given behind what the page posted before the script returned: the marking script runs after it in
    // the page's process, and the relay's crossings and the answers come back on one road, in order.
    const std::uint64_t number = nextEvaluation_++;
    // Recorded before either script is sent, so that the mark and the answer find it whichever
    // comes first. The completion is copied because the callback below needs it too if the page is
    // gone.
    evaluations_.emplace(number, Evaluation{.completion = completion, .document = documents_});
    runInPage(view_.get(), script, [page = std::weak_ptr(self_), number, completion](ScriptAnswer answer) {
        if (const auto self = page.lock()) {
            (*self)->evaluationDidFinish(number, std::move(answer));
        } else {
            completion(answer.result, answer.error);
        }
    });
    const auto marked = [page = std::weak_ptr(self_), number](GAsyncResult* result) {
        const auto self = page.lock();
        // If the marking script did not return true, no mark can be counted on, and the answer
        // would wait for good. The number is then queued directly.
        if (!isTrue(result) && self) {
            (*self)->markNow(number);
        }
    };
    const std::string marking = WebKitUserContent::markingScript(number);
    webkit_web_view_evaluate_javascript(view_.get(), marking.data(), std::ssize(marking),
                                        WebKitUserContent::privateWorld, nullptr, nullptr, AsyncCompletion::callback,
                                        AsyncCompletion::data(marked));
}

void WebKitPage::receive(WebKitUserContent::Crossing crossing) {
    // Marks stand between parts, so there is one fewer of them. Parts A and B with the mark 7 are
    // queued as A, 7, B, and the receipt travels with B, the last.
    for (std::size_t index = 0; index < crossing.parts.size(); ++index) {
        const bool isLast = index + 1 == crossing.parts.size();
        arrived_.emplace_back(Part{.messages = std::move(crossing.parts[index]),
                                   .receipt = isLast ? std::move(crossing.receipt) : CrossingReceipt()});
        if (isLast) {
            break;
        }
        const std::uint64_t mark = crossing.marks[index];
        // A number may already have been queued by markNow or by a new document. The second one
        // then finds no evaluation in passOn and is dropped, so the completion still runs once.
        if (const auto evaluation = evaluations_.find(mark); evaluation != evaluations_.end()) {
            evaluation->second.isMarked = true;
        }
        arrived_.emplace_back(mark);
    }
    passOn();
}

void WebKitPage::evaluationDidFinish(std::uint64_t number, ScriptAnswer answer) {
    // The answer is only stored here. passOn gives it once the evaluation's number reaches the
    // front of the queue.
    if (const auto evaluation = evaluations_.find(number); evaluation != evaluations_.end()) {
        evaluation->second.answer = std::move(answer);
        passOn();
    }
}

void WebKitPage::markNow(std::uint64_t number) {
    const auto evaluation = evaluations_.find(number);
    // The exchange queues the number only if no mark has come in the meantime.
    if (evaluation != evaluations_.end() && !std::exchange(evaluation->second.isMarked, true)) {
        arrived_.emplace_back(number);
        passOn();
    }
}

void WebKitPage::passOn() {
    // A call out may lead back here. The inner call returns at once, and the outer loop takes up
    // whatever was added, so nothing overtakes what is being passed on.
    if (std::exchange(isPassingOn_, true)) {
        return;
    }
    // Any call out may destroy this page.
    const std::weak_ptr alive(self_);
    while (!arrived_.empty()) {
        if (auto* part = std::get_if<Part>(&arrived_.front())) {
            // Taken off the queue before the call, which may add to the queue or destroy it.
            Part passed = std::move(*part);
            arrived_.pop_front();
            if (!passed.messages.empty() || passed.receipt) {
                client_.pageDidPost(std::move(passed.messages), std::move(passed.receipt));
            }
        } else {
            const auto evaluation = evaluations_.find(std::get<std::uint64_t>(arrived_.front()));
            // A mark whose answer is still to come holds back everything behind it. With A, 7, B
            // queued, A is passed on and the loop stops at 7; evaluationDidFinish starts it again,
            // and B follows the completion.
            if (evaluation != evaluations_.end() && !evaluation->second.answer) {
                break;
            }
            arrived_.pop_front();
            if (evaluation != evaluations_.end()) {
                // Removed from the map first, so the completion runs on a local copy even if it
                // starts another evaluation or destroys the page.
                const Evaluation answered = std::move(evaluations_.extract(evaluation).mapped());
                answered.completion(answered.answer->result, answered.answer->error);
            }
        }
        // With the page gone no member may be touched, not even isPassingOn_.
        if (alive.expired()) {
            return;
        }
    }
    isPassingOn_ = false;
}

void WebKitPage::markEvaluationsOfEarlierDocuments() {
    // Counting up first makes every evaluation so far belong to an earlier document: one recorded
    // while the count was 3 is marked when it becomes 4.
    ++documents_;
    // Their marks went with the document that they were sent to.
    for (auto& [number, evaluation] : evaluations_) {
        if (evaluation.document < documents_ && !std::exchange(evaluation.isMarked, true)) {
            arrived_.emplace_back(number);
        }
    }
    passOn();
}

void WebKitPage::loadChanged(WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_STARTED) {
        loadState_ = LoadState::provisional;
    } else if (event == WEBKIT_LOAD_COMMITTED) {
        userContent_.forgetPieces();
        // The next call may run completions of the host, and one of those may destroy the page.
        const std::weak_ptr alive(self_);
        markEvaluationsOfEarlierDocuments();
        if (alive.expired()) {
            return;
        }
        // uriChanged ignores the address in any other state, so this must be set before it is
        // called below.
        loadState_ = LoadState::committed;
        usersLoad_.reset();
        // The document of a click that waits for its handlers is gone, and its link with it.
        for (const auto& decision : clickedLinks_.documentEnded()) {
            webkit_policy_decision_ignore(decision.get());
        }
        // Must come before the origin is worked out, since the lines below read committedURL_.
        uriChanged();
        securityOrigin_.clear();
        // The announcement is used up by this commit, so a later document cannot inherit the
        // origin.
        initiatorOrigin_ = initiatorOf(committedURL_, std::exchange(leaving_, std::nullopt));
        isCommitUnreported_ = true;
        // An address with its own origin is reported at once. For one such as about:blank the
        // report waits until the watch names the origin, or at the latest until the load finishes
        // or fails.
        if (hasOriginOfItsOwn(committedURL_)) {
            reportCommit();
        }
    } else if (event == WEBKIT_LOAD_FINISHED && loadState_ == LoadState::committed) {
        // A commit still held back is told first, so the client hears of it before the finish.
        // After a failure the state is no longer committed, and a finish that follows is not
        // reported.
        reportCommit();
        client_.pageDidFinishLoading();
    }
}

void WebKitPage::reportCommit() {
    // Clearing the flag before the call makes the report happen once for each commit, however many
    // paths lead here.
    if (std::exchange(isCommitUnreported_, false)) {
        client_.pageDidCommitLoading();
    }
}

void WebKitPage::loadFailed(const GError& error) {
    usersLoad_.reset();
    // Only then does a commit held back belong to the load that failed. A provisional load has
    // committed nothing yet.
    if (loadState_ == LoadState::committed) {
        reportCommit();
    }
    // The state changes before the client is told, so a load that the client starts in response
    // keeps its own provisional state.
    const bool wasCommitted = std::exchange(loadState_, LoadState::failed) == LoadState::committed;
    const auto code = isCancellation(error) ? WKErrorCode::loadCancelled : WKErrorCode::loadFailed;
    client_.pageDidFailLoading(makeWKError(code, error.message), wasCommitted);
}

void WebKitPage::decideResponse(WebKitPolicyDecision* decision) {
    // Holds its own reference to the decision and nothing of the page, so the client may answer
    // after the signal has returned or the page has gone.
    const auto answer = [kept = std::shared_ptr(retainObject(decision))](WKNavigationResponsePolicy policy) {
        if (policy == WKNavigationResponsePolicy::allow) {
            webkit_policy_decision_use(kept.get());
        } else {
            webkit_policy_decision_ignore(kept.get());
        }
    };
    auto* responseDecision = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    URLResponse response = converted(webkit_response_policy_decision_get_response(responseDecision));
    response.isForMainFrame = webkit_response_policy_decision_is_main_frame_main_resource(responseDecision) != FALSE;
    client_.pageDidReceive(response, answer);
}

void WebKitPage::decideAction(WebKitPolicyDecision* decision) {
    WebKitNavigationAction* action = navigationActionOf(decision);
    NotedAction noted{.uri = requestURIOf(action)};
    if (webkit_navigation_action_is_redirect(action) != FALSE) {
        noted.isRedirect = true;
        auto isForMainFrame = isRedirectForMainFrame(action);
        // The engine names no destination for an address that it does not trust, such as plain http to another host.
        // While the main frame's load is provisional, the view's address already is where its redirect leads.
        if (!isForMainFrame && loadState_ == LoadState::provisional) {
            // A match with the view's address settles it as the main frame's. Anything else leaves
            // the frame unknown, not ruled out.
            const char* viewURI = webkit_web_view_get_uri(view_.get());
            isForMainFrame = viewURI != nullptr && noted.uri == viewURI ? std::optional(true) : std::nullopt;
        }
        decideRedirect(decision, std::move(noted), isForMainFrame);
    } else if (webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
               clickedLinks_.waitsFor(noted.uri)) {
        // The click's handlers may not have finished. Then nothing is returned, and the decision
        // waits until watchReported hears that the click was handled.
        if (const auto decided = clickedLinks_.take(noted.uri, std::shared_ptr(retainObject(decision)))) {
            clickDecided(*decided);
        }
    } else {
        // The frame is not known yet, so the engine goes on without a question. The client is
        // asked at the response, where this note is looked up by its address.
        note(std::move(noted));
        webkit_policy_decision_use(decision);
    }
}

void WebKitPage::decideRedirect(WebKitPolicyDecision* decision, NotedAction action,
                                std::optional<bool> isForMainFrame) {
    // A user's click stays the cause across redirects of the main frame, so the origin of the
    // clicked document is carried along. An unknown frame does not qualify.
    if (isForMainFrame == true && usersLoad_) {
        action.usersLinkOrigin = usersLoad_->documentOrigin;
    }
    note(action);
    // With the frame known, the client is asked before the redirect is followed; otherwise the
    // question waits for the response.
    if (isForMainFrame) {
        ask(decision, action, *isForMainFrame);
    } else {
        webkit_policy_decision_use(decision);
    }
}

void WebKitPage::note(NotedAction action) {
    // Not every action reaches a response that takes its note away, so the oldest gives way once
    // 64 are kept.
    if (notedActions_.size() == notedActionsKept) {
        notedActions_.erase(notedActions_.begin());
    }
    notedActions_.push_back(std::move(action));
}

WKNavigationAction WebKitPage::navigationOf(const URL& url, const NotedAction& action, bool isForMainFrame) {
    return {.request = {url},
            .targetFrame = WKFrameInfo{.isMainFrame = isForMainFrame, .securityOrigin = action.usersLinkOrigin},
            .isUserGesture = !action.usersLinkOrigin.empty(),
            .isRedirect = action.isRedirect};
}

void WebKitPage::ask(WebKitPolicyDecision* decision, const NotedAction& action, bool isForMainFrame,
                     std::function<void()> whenAllowed) {
    const auto url = urlFrom(action.uri.c_str());
    // An address that cannot be expressed as a URL is refused without asking the client.
    if (!url) {
        webkit_policy_decision_ignore(decision);
        return;
    }
    client_.pageWillNavigate(navigationOf(*url, action, isForMainFrame),
                             [page = std::weak_ptr(self_), kept = std::shared_ptr(retainObject(decision)),
                              whenAllowed = std::move(whenAllowed)](WKNavigationActionPolicy policy) {
                                 const bool isAllowed = policy == WKNavigationActionPolicy::allow;
                                 // whenAllowed may use the page, so it runs only while the page
                                 // lives. It also runs before the engine is told to go on, so what
                                 // it records is in place when the load proceeds.
                                 if (isAllowed && whenAllowed && !page.expired()) {
                                     whenAllowed();
                                 }
                                 // Settled even when the page is gone, since the engine waits for
                                 // the decision.
                                 decide(kept.get(), isAllowed);
                             });
}

void WebKitPage::watchReported(const MainFrameWatch::Report& report) {
    if (const auto* started = std::get_if<MainFrameWatch::DocumentStarted>(&report)) {
        // Stored before the commit is reported, so that it is already there when the client hears
        // of it.
        securityOrigin_ = started->origin;
        reportCommit();
    } else if (const auto* clicked = std::get_if<MainFrameWatch::LinkClicked>(&report)) {
        clickedLinks_.clicked(*clicked);
    } else if (const auto* handled = std::get_if<MainFrameWatch::ClickHandled>(&report)) {
        if (const auto decided = clickedLinks_.handled(*handled)) {
            clickDecided(*decided);
        }
    } else if (const auto* stopped = std::get_if<MainFrameWatch::NavigationStopped>(&report)) {
        navigationStopped(*stopped);
    } else if (const auto* leaving = std::get_if<MainFrameWatch::DocumentLeaving>(&report)) {
        // Kept until the next commit, which compares it with the address that arrives, or until
        // the document turns out to stay.
        leaving_ = *leaving;
    } else if (std::holds_alternative<MainFrameWatch::DocumentStayed>(report)) {
        leaving_.reset();
        clickedLinks_.stayed();
    }
}

void WebKitPage::navigationStopped(const MainFrameWatch::NavigationStopped& stopped) {
    // The navigation has already been stopped, so the client is only informed and its answer
    // changes nothing.
    if (const auto url = urlFrom(stopped.uri.c_str())) {
        client_.pageWillNavigate(
            {.request = {*url},
             .targetFrame = WKFrameInfo{.isMainFrame = true, .securityOrigin = stopped.documentOrigin}},
            [](WKNavigationActionPolicy) {});
    }
}

void WebKitPage::clickDecided(const Clicks::Decided& decided) {
    // A handler that prevented the click may still have sent some frame to the same address.
    if (!decided.isUsersLink) {
        // Noted without an origin, so the question at the response does not present it as the
        // user's gesture.
        note({.uri = decided.click.uri});
        webkit_policy_decision_use(decided.decision.get());
        return;
    }
    followUsersLink(decided);
}

void WebKitPage::followUsersLink(const Clicks::Decided& link) {
    const NotedAction action{.uri = link.click.uri, .usersLinkOrigin = link.click.documentOrigin};
    // The note lets the question at the response carry the click's origin too.
    note(action);
    // A link within the document loads nothing, so no redirect can follow from it.
    const bool loadsADocument = !isWithinDocument(link.click.uri, committedURL_);
    ask(link.decision.get(), action, true, [this, click = link.click, loadsADocument] {
        if (loadsADocument) {
            // Remembered until the load commits or fails, so that decideRedirect can credit its
            // redirects to the same click.
            usersLoad_ = click;
        }
    });
}

void WebKitPage::decideNewWindow(WebKitPolicyDecision* decision) {
    WebKitNavigationAction* action = navigationActionOf(decision);
    const auto url = urlFrom(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
    if (!url) {
        webkit_policy_decision_ignore(decision);
        return;
    }
    // The target frame is left out, because no existing frame is to be navigated. If the client
    // allows it, the engine goes on to the "create" signal.
    const WKNavigationAction newWindow{.request = URLRequest{.url = *url}};
    client_.pageWillNavigate(newWindow,
                             [kept = std::shared_ptr(retainObject(decision))](WKNavigationActionPolicy policy) {
                                 decide(kept.get(), policy == WKNavigationActionPolicy::allow);
                             });
}

void WebKitPage::decideNavigationThenResponse(WebKitPolicyDecision* decision) {
    auto* responseDecision = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    const std::string uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(responseDecision));
    const auto url = urlFrom(uri.c_str());
    // The latest note for the address wins: with a, b, a noted, a response for a takes the last
    // one and leaves a, b. Without a note the action counts as neither a redirect nor a gesture.
    const auto noted = std::ranges::find(notedActions_ | std::views::reverse, uri, &NotedAction::uri);
    const NotedAction action = noted != notedActions_.rend() ? *noted : NotedAction{};
    if (noted != notedActions_.rend()) {
        // A reverse iterator's base lies one past its element, so the step forward makes base()
        // point at the element itself.
        notedActions_.erase(std::next(noted).base());
    }
    // Without a URL there is no navigation to ask about, and the client is asked about the
    // response alone.
    if (!url) {
        decideResponse(decision);
        return;
    }
    const bool isMainFrame = webkit_response_policy_decision_is_main_frame_main_resource(responseDecision) != FALSE;
    const auto answer = [page = std::weak_ptr(self_),
                         kept = std::shared_ptr(retainObject(decision))](WKNavigationActionPolicy policy) {
        const auto self = page.lock();
        // The response is put to the client only after the navigation is allowed. A refusal, or a
        // page that is gone, ends the load here.
        if (self && policy == WKNavigationActionPolicy::allow) {
            (*self)->decideResponse(kept.get());
        } else {
            webkit_policy_decision_ignore(kept.get());
        }
    };
    // Asked for every response with a readable address, so a redirect or user's link that ask
    // already put to the client comes up a second time, now with the frame the engine names.
    client_.pageWillNavigate(navigationOf(*url, action, isMainFrame), answer);
}

void WebKitPage::uriChanged() {
    // While a load is provisional, the engine's address is that of the document to come.
    if (loadState_ == LoadState::committed) {
        // Also follows changes of address within the document, which isWithinDocument relies on.
        // An address that cannot be read leaves it empty.
        committedURL_ = urlFrom(webkit_web_view_get_uri(view_.get()));
    }
}

void WebKitPage::requestWindow(WebKitNavigationAction* action) {
    // A request without a readable address is dropped silently.
    if (const auto url = urlFrom(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)))) {
        client_.pageDidRequestWindow({*url});
    }
}

} // namespace platform

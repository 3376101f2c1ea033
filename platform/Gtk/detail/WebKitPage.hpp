#pragma once

#include "platform/Gtk/detail/ClickedLinks.hpp"
#include "platform/Gtk/detail/MainFrameWatch.hpp"
#include "platform/Gtk/detail/PageScript.hpp"
#include "platform/Gtk/detail/WebKitSession.hpp"
#include "platform/Gtk/detail/WebKitUserContent.hpp"
#include "platform/Web/WebEngine.hpp"

#include <deque>
#include <map>
#include <variant>

namespace platform {

/// One web view of the engine, with a sandboxed process behind it.
class WebKitPage final : public WebPage {
public:
    WebKitPage(const WKWebViewConfiguration& configuration, Client& client);
    WebKitPage(const WebKitPage&) = delete;
    WebKitPage& operator=(const WebKitPage&) = delete;
    /// The answers that wait for their marks are given on the main queue.
    ~WebKitPage() override;

    std::shared_ptr<NativeContent> content() override { return content_; }
    std::optional<URL> url() const override { return committedURL_; }
    std::string securityOrigin() const override { return securityOrigin_; }
    std::string initiatorOrigin() const override { return initiatorOrigin_; }
    void apply(const Settings& settings) override;
    void setUserContent(const std::vector<WKUserScript>& scripts,
                        const std::vector<std::string>& handlerNames) override;
    void load(const URLRequest& request) override;
    void stopLoading() override;
    void evaluate(const std::string& script, JavaScriptCompletion completion) override;

private:
    enum class LoadState { provisional, committed, failed };

    /// A frame's navigation, until the engine's response decision says which frame it is for.
    struct NotedAction {
        std::string uri;
        /// The user's own link in the main frame's document, of this origin; empty for any other navigation.
        std::string usersLinkOrigin;
        bool isRedirect = false;
    };

    using Clicks = ClickedLinks<std::shared_ptr<WebKitPolicyDecision>>;

    /// An evaluation, from its start until its answer has been given.
    struct Evaluation {
        JavaScriptCompletion completion;
        /// Once the engine has given it.
        std::optional<ScriptAnswer> answer;
        /// The document in which it started.
        std::uint64_t document = 0;
        /// Whether its mark has come from the page, or can come no more.
        bool isMarked = false;
    };

    /// Messages that came together; the receipt goes with the last of a crossing.
    struct Part {
        std::vector<WKScriptMessage> messages;
        CrossingReceipt receipt;
    };

    /// What came from the page, in its order: messages to hand on, and the marks of evaluations.
    using Item = std::variant<Part, std::uint64_t>;

    void receive(WebKitUserContent::Crossing crossing);
    void evaluationDidFinish(std::uint64_t number, ScriptAnswer answer);
    /// Puts the evaluation's mark in line now, when the page sends none: all before it has come already, or never will.
    void markNow(std::uint64_t number);
    /// Hands on what came, in order, up to a mark whose answer the engine has not given yet.
    void passOn();
    /// At a commit: the marks of what was sent to the documents before will not come.
    void markEvaluationsOfEarlierDocuments();

    void connectSignals();
    void loadChanged(WebKitLoadEvent event);
    void loadFailed(const GError& error);
    void decideResponse(WebKitPolicyDecision* decision);
    void decideAction(WebKitPolicyDecision* decision);
    /// A redirect's request says whether it is for a document of the main frame or of a subframe.
    void decideRedirect(WebKitPolicyDecision* decision, NotedAction action, std::optional<bool> isForMainFrame);
    void note(NotedAction action);
    /// What the navigation delegate is asked about for a noted action.
    static WKNavigationAction navigationOf(const URL& url, const NotedAction& action, bool isForMainFrame);
    /// Asks the client about a navigation of a frame that is known, and answers the engine as it says.
    void ask(WebKitPolicyDecision* decision, const NotedAction& action, bool isForMainFrame,
             std::function<void()> whenAllowed = {});
    void watchReported(const MainFrameWatch::Report& report);
    /// Answers the engine's request for the clicked link as the click's handlers decided.
    void clickDecided(const Clicks::Decided& decided);
    void followUsersLink(const Clicks::Decided& link);
    /// The delegate hears of it too, though nothing of it is sent whatever it answers.
    void navigationStopped(const MainFrameWatch::NavigationStopped& stopped);
    /// The main frame's new document is reported once its origin is known, when its address does not say.
    void reportCommit();
    void decideNewWindow(WebKitPolicyDecision* decision);
    /// Asks about the navigation that the response ends, then about the response.
    void decideNavigationThenResponse(WebKitPolicyDecision* decision);
    void uriChanged();
    void requestWindow(WebKitNavigationAction* action);

    Client& client_;
    std::shared_ptr<WebKitSession> session_;
    WebKitUserContent userContent_;
    OwnedObject<WebKitWebView> view_;
    std::shared_ptr<NativeContent> content_;
    LoadState loadState_ = LoadState::provisional;
    std::optional<URL> committedURL_;
    std::string securityOrigin_;
    std::string initiatorOrigin_;
    /// Where the main frame's document said it was leaving for, until the next commit.
    std::optional<MainFrameWatch::DocumentLeaving> leaving_;
    bool isCommitUnreported_ = false;
    std::vector<NotedAction> notedActions_;
    Clicks clickedLinks_;
    /// The user's link that the main frame's load follows, through any redirects.
    std::optional<MainFrameWatch::LinkClicked> usersLoad_;
    MainFrameWatch watch_;
    std::map<std::uint64_t, Evaluation> evaluations_;
    std::uint64_t nextEvaluation_ = 0;
    /// The number of documents that the main frame has committed.
    std::uint64_t documents_ = 0;
    std::deque<Item> arrived_;
    bool isPassingOn_ = false;
    /// For decisions that are answered later, when the page may be gone.
    std::shared_ptr<WebKitPage*> self_ = std::make_shared<WebKitPage*>(this);
    std::vector<SignalConnection> connections_;
};

} // namespace platform

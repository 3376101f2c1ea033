#include "sdk/internal/Protocols/Elements/VWebViewJSHandler.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Dispatch/RunLoop.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Web/WKWebView.hpp"

#include <condition_variable>
#include <mutex>

namespace vosket {
namespace {

constexpr TimeInterval patience = 1.0;

struct Answer {
    std::optional<Value> result;
    std::optional<NSError> error;
};

/// Shared with the completion, because an answer may come after its caller has given up.
struct Mailbox {
    std::mutex mutex;
    std::condition_variable filled;
    std::optional<Answer> answer;
};

void evaluateInto(const std::shared_ptr<Mailbox>& mailbox, WKWebView& webView, const std::string& script) {
    webView.evaluateJavaScript(script, [mailbox](const auto& result, const auto& error) {
        const std::scoped_lock lock(mailbox->mutex);
        mailbox->answer = Answer{result, error};
        mailbox->filled.notify_one();
    });
}

std::optional<Answer> answerOnMainThread(WKWebView& webView, const std::string& script) {
    const auto mailbox = std::make_shared<Mailbox>();
    evaluateInto(mailbox, webView, script);
    while (!mailbox->answer && RunLoop::runOnce(patience)) {
    }
    return mailbox->answer;
}

std::optional<Answer> answerOnOtherThread(WKWebView& webView, const std::string& script) {
    const auto mailbox = std::make_shared<Mailbox>();
    DispatchQueue::main().async([mailbox, script, weakWebView = weak(&webView)] {
        if (const auto target = weakWebView.lock()) {
            evaluateInto(mailbox, *target, script);
        }
    });
    std::unique_lock lock(mailbox->mutex);
    mailbox->filled.wait_for(lock, std::chrono::duration<TimeInterval>(patience),
                             [&] { return mailbox->answer.has_value(); });
    return mailbox->answer;
}

} // namespace

void VWebViewJSHandler::syncEvaluation(const std::string& script, const JavaScriptCompletion& completionHandler) {
    const auto waitForAnswer = RunLoop::isMainThread() ? answerOnMainThread : answerOnOtherThread;
    auto answer = waitForAnswer(evaluatingWebView(), script);
    if (!answer) {
        debugPrint("!Timeout to evaluate script: " + script);
        answer = Answer{};
    }
    if (completionHandler) {
        completionHandler(answer->result, answer->error);
    }
}

void VWebViewJSHandler::asyncEvaluation(const std::string& script, JavaScriptCompletion completionHandler) {
    evaluatingWebView().evaluateJavaScript(script, std::move(completionHandler));
}

} // namespace vosket

/*
 * Sends a script to the page's process as a user message and turns the reply into a
 * `ScriptAnswer`. `runInPage` picks the message's name by whether anyone waits for the answer;
 * `finishedAnswer` unpacks the reply, and `answerOf` maps its outcome to a value or an error.
 */
#include "platform/Gtk/detail/PageScript.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Foundation/JSON.hpp"
#include "platform/Gtk/WebProcess/ScriptMessage.hpp"
#include "platform/Gtk/detail/AsyncCompletion.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"
#include "platform/Web/WKError.hpp"

namespace platform {
namespace {

using script_message::Outcome;

ScriptAnswer failure(const std::string& reason) {
    return {.error = makeWKError(WKErrorCode::evaluationFailed, reason)};
}

ScriptAnswer answerOf(Outcome outcome, const char* text) {
    switch (outcome) {
    case Outcome::undefined:
        return {};
    case Outcome::json:
        if (auto parsed = parseJSON(text)) {
            return {.result = std::move(parsed)};
        }
        // Text that does not parse shares the error below with `notJSON`.
        break;
    case Outcome::exception:
    case Outcome::noDocument:
        return failure(text);
    case Outcome::notJSON:
        break;
    }
    // Also reached by a number that names no outcome, since the caller casts whatever the message
    // held.
    return failure("The script's result cannot be carried as JSON");
}

ScriptAnswer finishedAnswer(GAsyncResult* result) {
    const OwnedObject<GObject> view(g_async_result_get_source_object(result));
    ErrorSlot error;
    const OwnedObject<WebKitUserMessage> reply(
        webkit_web_view_send_message_to_page_finish(WEBKIT_WEB_VIEW(view.get()), result, error.out()));
    GVariant* parameters = reply ? webkit_user_message_get_parameters(reply.get()) : nullptr;
    // `g_variant_get` requires a matching type, so a missing reply or one of another shape becomes
    // an error first.
    if (parameters == nullptr || !g_variant_is_of_type(parameters, G_VARIANT_TYPE(script_message::answerType))) {
        return failure(error ? error->message : "The script gave no answer");
    }
    std::uint32_t outcome = 0;
    const char* text = nullptr;
    // `&s` lends the text without copying it, so it is good only as long as `reply` lives.
    g_variant_get(parameters, "(u&s)", &outcome, &text);
    return answerOf(static_cast<Outcome>(outcome), text);
}

} // namespace

void runInPage(WebKitWebView* view, const std::string& script, std::function<void(ScriptAnswer)> answered) {
    // `g_variant_new_string` requires valid UTF-8. With a length given, a zero byte inside the
    // script fails as well, so `c_str()` below never cuts a script short.
    if (!g_utf8_validate(script.data(), static_cast<gssize>(script.size()), nullptr)) {
        if (answered) {
            // Answers later rather than from within this call, so a caller meets the callback only
            // after `runInPage` has returned, as with a real reply.
            DispatchQueue::main().async(
                [answered = std::move(answered)] { answered(failure("The script is not valid UTF-8")); });
        }
        return;
    }
    WebKitUserMessage* question = webkit_user_message_new(
        answered ? script_message::evaluateName : script_message::runName, g_variant_new_string(script.c_str()));
    // With no callback, GIO has nobody to tell, and a failure to deliver the message goes
    // unreported.
    if (!answered) {
        webkit_web_view_send_message_to_page(view, question, nullptr, nullptr, nullptr);
        return;
    }
    webkit_web_view_send_message_to_page(view, question, nullptr, AsyncCompletion::callback,
                                         AsyncCompletion::data([answered = std::move(answered)](GAsyncResult* result) {
                                             answered(finishedAnswer(result));
                                         }));
}

} // namespace platform

// The platform's part in each of the engine's web processes. It runs the scripts that the host sends in the main
// frame's document as a task of the page's own does: not as a gesture of the user, which the engine's own evaluation
// always claims, and which the page could lend its frames.

#include "platform/Gtk/WebProcess/ScriptMessage.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <webkit/webkit-web-process-extension.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {
namespace {

using script_message::Outcome;

/// Makes a function that runs the next script from within a listener that the engine calls, as it calls a page's. So
/// the script runs as a task's script does: what it queues waits until it has returned, also across the listeners that
/// it calls on the way, and when the listener returns to no other script, the engine performs a microtask checkpoint,
/// as after any task, which a script run through the script engine's own API alone does not get.
constexpr const char* dispatcherScript = "(run => { const target = new EventTarget(); "
                                         "const event = new Event('run'); "
                                         "target.addEventListener('run', run); "
                                         "return () => target.dispatchEvent(event); })";

constexpr const char* documentKey = "platform-document";

struct Answer {
    Outcome outcome = Outcome::undefined;
    std::string text;
};

/// A world of this part's own, whose built-ins no page has replaced.
WebKitScriptWorld* ownWorld() {
    static Immortal<OwnedObject<WebKitScriptWorld>> world(webkit_script_world_new());
    return world->get();
}

/// What the part keeps of the document in a page's main frame.
struct Document {
    OwnedObject<JSCContext> context;
    OwnedObject<JSCValue> dispatcher;
};

/// The script that the dispatcher's listener is to run, in the page's world, and what became of it.
struct Evaluation {
    JSCContext* context = nullptr;
    const char* script = nullptr;
    OwnedObject<JSCValue> value;
    OwnedObject<JSCException> exception;
};

/// The web process runs its scripts on one thread, one at a time.
Evaluation*& current() {
    static Evaluation* evaluation = nullptr;
    return evaluation;
}

void evaluateCurrent() {
    Evaluation& evaluation = *current();
    evaluation.value.reset(jsc_context_evaluate(evaluation.context, evaluation.script, -1));
    if (JSCException* exception = jsc_context_get_exception(evaluation.context)) {
        evaluation.exception.reset(JSC_EXCEPTION(g_object_ref(exception)));
        jsc_context_clear_exception(evaluation.context);
    }
}

OwnedObject<JSCValue> makeDispatcher(JSCContext* context) {
    const OwnedObject<JSCValue> make(jsc_context_evaluate(context, dispatcherScript, -1));
    const OwnedObject<JSCValue> run(
        jsc_value_new_function(context, nullptr, G_CALLBACK(evaluateCurrent), nullptr, nullptr, G_TYPE_NONE, 0));
    return OwnedObject<JSCValue>(jsc_value_function_call(make.get(), JSC_TYPE_VALUE, run.get(), G_TYPE_NONE));
}

/// The engine keeps this only for a main frame that lives in the page's process, as every one does unless its sites are
/// isolated in processes of their own, which the platform does not ask for.
WebKitFrame* mainFrameOf(WebKitWebPage* page) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    return webkit_web_page_get_main_frame(page);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

/// Made for the frame's document when the first script comes, and kept on the page. The engine gives the same context
/// for as long as its document's window lives, and that is held here, so another context means another document. The
/// caller gets references of its own, since a script can replace the document while it runs.
Document documentOf(WebKitWebPage* page, WebKitFrame* frame) {
    OwnedObject<JSCContext> context(webkit_frame_get_js_context(frame));
    auto* kept = static_cast<Document*>(g_object_get_data(G_OBJECT(page), documentKey));
    if (kept == nullptr || kept->context != context) {
        const OwnedObject<JSCContext> own(webkit_frame_get_js_context_for_script_world(frame, ownWorld()));
        kept = new Document{.context = std::move(context), .dispatcher = makeDispatcher(own.get())};
        g_object_set_data_full(G_OBJECT(page), documentKey, kept,
                               [](void* document) { delete static_cast<Document*>(document); });
    }
    return {.context = retainObject(kept->context.get()), .dispatcher = retainObject(kept->dispatcher.get())};
}

/// Lets the page's earlier document go with its window.
void windowCleared(WebKitScriptWorld* /*world*/, WebKitWebPage* page, WebKitFrame* frame, void* /*data*/) {
    if (webkit_frame_is_main_frame(frame) != FALSE) {
        g_object_set_data(G_OBJECT(page), documentKey, nullptr);
    }
}

/// As the engine says where a script of the document failed, and why.
std::string describe(const char* documentURI, JSCException* exception) {
    std::string text = documentURI != nullptr ? documentURI : "";
    text += ':' + std::to_string(jsc_exception_get_line_number(exception));
    if (const unsigned column = jsc_exception_get_column_number(exception); column != 0) {
        text += ':' + std::to_string(column);
    }
    return text + ": " + takeString(jsc_exception_to_string(exception));
}

Answer answerOf(JSCContext* context, JSCValue* value) {
    if (jsc_value_is_undefined(value)) {
        return {};
    }
    char* json = jsc_value_to_json(value, 0);
    jsc_context_clear_exception(context);
    if (json == nullptr) {
        return {.outcome = Outcome::notJSON};
    }
    return {.outcome = Outcome::json, .text = takeString(json)};
}

/// Runs the script, and tells what it gave when that is asked for.
std::optional<Answer> run(WebKitWebPage* page, const char* script, bool isAnswerWanted) {
    WebKitFrame* frame = mainFrameOf(page);
    if (frame == nullptr) {
        return Answer{.outcome = Outcome::noDocument, .text = "The page has no document"};
    }
    const Document document = documentOf(page, frame);
    Evaluation evaluation{.context = document.context.get(), .script = script};
    Evaluation* const outer = std::exchange(current(), &evaluation);
    const OwnedObject<JSCValue> ignored(jsc_value_function_call(document.dispatcher.get(), G_TYPE_NONE));
    current() = outer;
    if (!isAnswerWanted) {
        return std::nullopt;
    }
    if (evaluation.exception) {
        return Answer{.outcome = Outcome::exception,
                      .text = describe(webkit_frame_get_uri(frame), evaluation.exception.get())};
    }
    if (!evaluation.value) {
        return Answer{.outcome = Outcome::exception, .text = "The script did not run"};
    }
    return answerOf(evaluation.context, evaluation.value.get());
}

gboolean messageReceived(WebKitWebPage* page, WebKitUserMessage* message, void* /*data*/) {
    const std::string_view name = webkit_user_message_get_name(message);
    GVariant* script = webkit_user_message_get_parameters(message);
    const bool isAnswerWanted = name == script_message::evaluateName;
    if ((!isAnswerWanted && name != script_message::runName) || script == nullptr ||
        !g_variant_is_of_type(script, G_VARIANT_TYPE_STRING)) {
        return FALSE;
    }
    const auto answer = run(page, g_variant_get_string(script, nullptr), isAnswerWanted);
    if (!answer) {
        return TRUE;
    }
    const Owned<char, g_free> valid(g_utf8_make_valid(answer->text.data(), static_cast<gssize>(answer->text.size())));
    webkit_user_message_send_reply(
        message, webkit_user_message_new(script_message::evaluateName,
                                         g_variant_new(script_message::answerType,
                                                       static_cast<std::uint32_t>(answer->outcome), valid.get())));
    return TRUE;
}

void pageCreated(WebKitWebProcessExtension* /*extension*/, WebKitWebPage* page, void* /*data*/) {
    g_signal_connect(page, "user-message-received", G_CALLBACK(messageReceived), nullptr);
}

} // namespace
} // namespace platform

extern "C" G_MODULE_EXPORT void webkit_web_process_extension_initialize(WebKitWebProcessExtension* extension) {
    g_signal_connect(extension, "page-created", G_CALLBACK(platform::pageCreated), nullptr);
    g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(platform::windowCleared),
                     nullptr);
}

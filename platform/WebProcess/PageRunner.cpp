// The platform's part in each of the engine's web processes. It runs the scripts that the host sends in the main
// frame's document as a task of the page's own does: not as a gesture of the user, which the engine's own evaluation
// always claims, and which the page could lend its frames.

#include "platform/Runtime/detail/GLibOwners.hpp"
#include "platform/WebProcess/ScriptMessage.hpp"

#include <webkit/webkit-web-process-extension.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {
namespace {

using script_message::Outcome;

/// Makes a function that runs the next script from within a listener that the engine calls, as it calls a page's. When
/// a listener returns to no other script, the engine performs a microtask checkpoint, as after any task: so what the
/// script queued runs before its answer, as it does after the engine's own evaluation.
constexpr const char* dispatcherScript = "(run => { const target = new EventTarget(); "
                                         "const event = new Event('run'); "
                                         "target.addEventListener('run', () => run()); "
                                         "return () => target.dispatchEvent(event); })";

constexpr const char* dispatcherKey = "platform-dispatcher";

struct Answer {
    Outcome outcome = Outcome::undefined;
    std::string text;
};

/// The script that the listener is to run, in the page's world, and what became of it.
struct Evaluation {
    JSCContext* context = nullptr;
    std::string_view script;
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
    evaluation.value.reset(jsc_context_evaluate(evaluation.context, evaluation.script.data(),
                                                static_cast<gssize>(evaluation.script.size())));
    if (JSCException* exception = jsc_context_get_exception(evaluation.context)) {
        evaluation.exception.reset(JSC_EXCEPTION(g_object_ref(exception)));
        jsc_context_clear_exception(evaluation.context);
    }
}

/// A world of this part's own, whose built-ins no page has replaced.
WebKitScriptWorld* ownWorld() {
    static const OwnedObject<WebKitScriptWorld> world(webkit_script_world_new());
    return world.get();
}

JSCValue* dispatcherOf(JSCContext* context) {
    auto* dispatcher = static_cast<JSCValue*>(g_object_get_data(G_OBJECT(context), dispatcherKey));
    if (dispatcher == nullptr) {
        const OwnedObject<JSCValue> make(jsc_context_evaluate(context, dispatcherScript, -1));
        const OwnedObject<JSCValue> run(
            jsc_value_new_function(context, nullptr, G_CALLBACK(evaluateCurrent), nullptr, nullptr, G_TYPE_NONE, 0));
        dispatcher = jsc_value_function_call(make.get(), JSC_TYPE_VALUE, run.get(), G_TYPE_NONE);
        g_object_set_data_full(G_OBJECT(context), dispatcherKey, dispatcher, g_object_unref);
    }
    return dispatcher;
}

void evaluate(WebKitFrame* frame, Evaluation& evaluation) {
    const OwnedObject<JSCContext> own(webkit_frame_get_js_context_for_script_world(frame, ownWorld()));
    current() = &evaluation;
    const OwnedObject<JSCValue> ignored(jsc_value_function_call(dispatcherOf(own.get()), G_TYPE_NONE));
    current() = nullptr;
    jsc_context_clear_exception(own.get());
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

/// The engine keeps this only for a main frame that lives in the page's process, as every one does unless its sites are
/// isolated in processes of their own, which the platform does not ask for.
WebKitFrame* mainFrameOf(WebKitWebPage* page) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    return webkit_web_page_get_main_frame(page);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

/// Runs the script, and tells what it gave when that is asked for.
std::optional<Answer> run(WebKitWebPage* page, std::string_view script, bool isAnswerWanted) {
    WebKitFrame* frame = mainFrameOf(page);
    if (frame == nullptr) {
        return Answer{.outcome = Outcome::noDocument, .text = "The page has no document"};
    }
    const OwnedObject<JSCContext> context(webkit_frame_get_js_context(frame));
    Evaluation evaluation{.context = context.get(), .script = script};
    evaluate(frame, evaluation);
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
    return answerOf(context.get(), evaluation.value.get());
}

gboolean messageReceived(WebKitWebPage* page, WebKitUserMessage* message, void* /*data*/) {
    GVariant* question = webkit_user_message_get_parameters(message);
    if (std::string_view(webkit_user_message_get_name(message)) != script_message::name || question == nullptr ||
        !g_variant_is_of_type(question, G_VARIANT_TYPE(script_message::questionType))) {
        return FALSE;
    }
    const char* script = nullptr;
    gboolean isAnswerWanted = FALSE;
    g_variant_get(question, "(&sb)", &script, &isAnswerWanted);
    const auto answer = run(page, script, isAnswerWanted != FALSE);
    if (!answer) {
        return TRUE;
    }
    const Owned<char, g_free> text(g_utf8_make_valid(answer->text.data(), static_cast<gssize>(answer->text.size())));
    webkit_user_message_send_reply(
        message, webkit_user_message_new(script_message::name,
                                         g_variant_new(script_message::answerType,
                                                       static_cast<std::uint32_t>(answer->outcome), text.get())));
    return TRUE;
}

void pageCreated(WebKitWebProcessExtension* /*extension*/, WebKitWebPage* page, void* /*data*/) {
    g_signal_connect(page, "user-message-received", G_CALLBACK(messageReceived), nullptr);
}

} // namespace
} // namespace platform

extern "C" G_MODULE_EXPORT void webkit_web_process_extension_initialize(WebKitWebProcessExtension* extension) {
    g_signal_connect(extension, "page-created", G_CALLBACK(platform::pageCreated), nullptr);
}

// The platform's part in each of the engine's web processes. It runs the scripts that the host sends in the main
// frame's document as a task of the page's own does: not as a gesture of the user, which the engine's own evaluation
// always claims, and which the page could lend its frames.

#include "platform/Runtime/detail/GLibOwners.hpp"
#include "platform/WebProcess/ScriptMessage.hpp"

#include <webkit/webkit-web-process-extension.h>

#include <string>
#include <string_view>

namespace platform {
namespace {

using script_message::Outcome;

/// Runs no code, but the engine performs a microtask checkpoint when a listener that it called returns to no other
/// script, as after any task: so what the script queued runs before its answer, as it does after an evaluation.
constexpr const char* checkpointScript =
    "(() => { const target = new EventTarget(); target.addEventListener('checkpoint', () => {}); "
    "target.dispatchEvent(new Event('checkpoint')); })();";

struct Answer {
    Outcome outcome = Outcome::undefined;
    std::string text;
};

/// A world of this part's own, whose built-ins no page has replaced.
WebKitScriptWorld* ownWorld() {
    static const OwnedObject<WebKitScriptWorld> world(webkit_script_world_new());
    return world.get();
}

void performMicrotaskCheckpoint(WebKitFrame* frame) {
    const OwnedObject<JSCContext> context(webkit_frame_get_js_context_for_script_world(frame, ownWorld()));
    const OwnedObject<JSCValue> ignored(jsc_context_evaluate(context.get(), checkpointScript, -1));
    jsc_context_clear_exception(context.get());
}

/// As the engine says where a script failed, and why.
std::string describe(JSCException* exception) {
    const char* source = jsc_exception_get_source_uri(exception);
    std::string text = source != nullptr ? source : "";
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

Answer run(WebKitWebPage* page, std::string_view script) {
    WebKitFrame* frame = mainFrameOf(page);
    if (frame == nullptr) {
        return {.outcome = Outcome::noDocument, .text = "The page has no document"};
    }
    const OwnedObject<JSCContext> context(webkit_frame_get_js_context(frame));
    const OwnedObject<JSCValue> value(jsc_context_evaluate_with_source_uri(
        context.get(), script.data(), static_cast<gssize>(script.size()), webkit_frame_get_uri(frame), 1));
    std::string failure;
    if (JSCException* exception = jsc_context_get_exception(context.get())) {
        failure = describe(exception);
        jsc_context_clear_exception(context.get());
    }
    performMicrotaskCheckpoint(frame);
    if (!failure.empty()) {
        return {.outcome = Outcome::exception, .text = std::move(failure)};
    }
    return answerOf(context.get(), value.get());
}

gboolean messageReceived(WebKitWebPage* page, WebKitUserMessage* message, void* /*data*/) {
    GVariant* question = webkit_user_message_get_parameters(message);
    if (std::string_view(webkit_user_message_get_name(message)) != script_message::name || question == nullptr ||
        !g_variant_is_of_type(question, G_VARIANT_TYPE(script_message::questionType))) {
        return FALSE;
    }
    const char* script = nullptr;
    g_variant_get(question, "(&s)", &script);
    const Answer answer = run(page, script);
    const Owned<char, g_free> text(g_utf8_make_valid(answer.text.data(), static_cast<gssize>(answer.text.size())));
    webkit_user_message_send_reply(
        message, webkit_user_message_new(script_message::name,
                                         g_variant_new(script_message::answerType,
                                                       static_cast<std::uint32_t>(answer.outcome), text.get())));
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

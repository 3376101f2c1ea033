#include "sdk/internal/WebConstants/WebRequest.hpp"

#include "platform/Foundation/JSON.hpp"

namespace vosket {
namespace {

using WebRequest = MobileSDKConstants::WebRequest;

/// The page's global application object.
constexpr std::string_view vosket = "vskApp";

std::string call(std::string_view function, std::string_view argument = {}) {
    return std::string(function).append("(").append(argument).append(");");
}

std::string applicationCall(std::string_view method, std::string_view argument = {}) {
    return std::string(vosket) + "." + call(method, argument);
}

} // namespace

std::string WebRequest::disableZoomScale() {
    return "var meta = document.createElement('meta');"
           "meta.name = 'viewport';"
           "meta.content = 'width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no';"
           "var head = document.getElementsByTagName('head')[0];"
           "head.appendChild(meta);";
}

std::string WebRequest::loadUserData(std::string_view json) {
    // The text is read by `JSON.parse`, which makes every key, even "__proto__", a key of its own, and which takes
    // lone surrogates as `JSON.stringify` wrote them.
    return "(text => { const data = JSON.parse(text); const setItem = Storage.prototype.setItem; "
           "for (const key of Object.keys(data)) { setItem.call(localStorage, key, data[key]); } })(" +
           writeJSON(std::string(json)).value_or("null") + ");";
}

std::string WebRequest::commandToggleState() {
    return call("trigger_toggle_event");
}

std::string WebRequest::commandStoreUserData() {
    return call("trigger_store_user_data");
}

std::string WebRequest::commandAddOffering(std::string_view json) {
    return applicationCall("addOffering", json);
}

std::string WebRequest::commandTransaction(std::string_view json) {
    return call("trigger_report_transaction", json);
}

std::string WebRequest::commandUpdateParameters(std::string_view json) {
    return applicationCall("setParameters", json);
}

std::string WebRequest::commandReadUIState() {
    return applicationCall("getUIState");
}

std::string WebRequest::inContentDocument(std::string_view origin, std::string_view command) {
    const std::string literal = writeJSON(Value(std::string(origin))).value_or("null");
    return "if (location.origin === " + literal + ") { " + std::string(command) + " }";
}

} // namespace vosket

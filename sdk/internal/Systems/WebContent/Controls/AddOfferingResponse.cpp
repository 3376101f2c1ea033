/*
 * Converts the page's answer between its text, its number and its enum case.
 */
#include "sdk/internal/Systems/WebContent/Controls/AddOfferingResponse.hpp"

#include "sdk/internal/Systems/WebContent/RawValues.hpp"

namespace vosket {
namespace {

// Kept in the order of the enum's values: "duplicate" is third, for the value 2.
constexpr RawValues<AddOfferingResponse::error> answers{"new-session", "adding", "duplicate", "error"};

} // namespace

std::string_view description(AddOfferingResponse response) {
    return answers.textOf(response);
}

std::optional<AddOfferingResponse> addOfferingResponseFromRawValue(std::int64_t rawValue) {
    // 0 to 3 pass; 4 gives nullopt instead of a value outside the enum.
    if (rawValue < 0 || rawValue >= std::ssize(answers.texts)) {
        return std::nullopt;
    }
    return static_cast<AddOfferingResponse>(rawValue);
}

AddOfferingResponse addOfferingResponseFromResult(const std::optional<Value>& result) {
    // A missing result and one that is not text both become null here.
    const std::string* text = result ? result->asString() : nullptr;
    return text != nullptr ? answers.caseOf(*text).value_or(AddOfferingResponse::error) : AddOfferingResponse::error;
}

} // namespace vosket

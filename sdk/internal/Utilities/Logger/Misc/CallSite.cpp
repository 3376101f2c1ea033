/*
 * Finds the name to show for a log call, which for a lambda has to be cut out of the enclosing
 * function's signature.
 */
#include "sdk/internal/Utilities/Logger/Misc/CallSite.hpp"

namespace vosket {
namespace {

/// "Type::name<int>" and the like, without the bracketed group that it ends in.
std::string_view withoutLastGroup(std::string_view text, char opening, char closing) {
    int depth = 0;
    for (std::size_t index = text.size(); index-- > 0;) {
        // Counts from the end, so nested groups are dropped whole; text that does not end in the
        // closing sign comes back unchanged.
        depth += static_cast<int>(text[index] == closing) - static_cast<int>(text[index] == opening);
        if (depth == 0) {
            return text[index] == opening ? text.substr(0, index) : text;
        }
    }
    return text;
}

} // namespace

std::string_view CallSite::functionName() const {
    // A lambda's signature reads "Type::name(parameters) const::<lambda()>".
    std::string_view name = signature;
    const std::size_t lambda = name.find("::<lambda");
    if (!std::string_view(function).starts_with("operator()") || lambda == std::string_view::npos) {
        return function;
    }
    const std::size_t parametersEnd = name.rfind(')', lambda);
    if (parametersEnd == std::string_view::npos) {
        return function;
    }
    name = withoutLastGroup(withoutLastGroup(name.substr(0, parametersEnd + 1), '(', ')'), '<', '>');
    // "void A::f<int>(int) const::<lambda()>" has by now shrunk to "void A::f", which gives "f".
    // With no separator, npos + 1 is 0 and the whole name stays.
    return name.substr(name.find_last_of(": ") + 1);
}

} // namespace vosket

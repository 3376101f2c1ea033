#include "sdk/internal/Extensions/Foundation/Bundle.hpp"

#include "platform/Foundation/PropertyList.hpp"

namespace vosket {

std::optional<Dictionary> v_infoDictionary(const NSBundle& bundle, std::optional<std::string_view> name,
                                           std::optional<std::string_view> type) {
    const auto path = bundle.pathForResource(name, type);
    return path ? dictionaryWithContentsOfFile(*path) : std::nullopt;
}

} // namespace vosket

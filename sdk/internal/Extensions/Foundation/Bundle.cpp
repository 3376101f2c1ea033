#include "sdk/internal/Extensions/Foundation/Bundle.hpp"

#include "platform/Foundation/DictionaryFile.hpp"
#include "sdk/internal/Utilities/Configuration/DamagedFile.hpp"

namespace vosket {

std::optional<Dictionary> v_infoDictionary(const NSBundle& bundle, std::optional<std::string_view> name,
                                           std::optional<std::string_view> type) {
    const auto path = bundle.pathForResource(name, type);
    if (!path) {
        return std::nullopt;
    }
    DictionaryFile file = readDictionaryFile(*path);
    if (file.damage) {
        logDamagedFile(*path, *file.damage);
    }
    return std::move(file.dictionary);
}

} // namespace vosket

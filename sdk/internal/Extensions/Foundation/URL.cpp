#include "sdk/internal/Extensions/Foundation/URL.hpp"

#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSError.hpp"
#include "sdk/internal/Extensions/Foundation/Dictionary.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

std::optional<URL> urlWithTarget(const std::optional<std::string>& target) {
    return target ? URL::fromString(*target) : std::nullopt;
}

std::map<std::string, std::string> v_queryItemsDictionary(const URLComponents& components) {
    std::map<std::string, std::string> dictionary;
    for (const auto& [name, value] : components.queryItems.value_or(std::vector<URLQueryItem>())) {
        if (value) {
            dictionary.insert_or_assign(name, *value);
        } else {
            dictionary.erase(name);
        }
    }
    return dictionary;
}

std::optional<std::string> v_queryItemsAsJSONString(const URLComponents& components) {
    const auto items = v_queryItemsDictionary(components);
    return v_toJSON(Dictionary(items.begin(), items.end()));
}

std::optional<std::string> v_queryItemsAsJSONString(const URL& url) {
    const auto components = URLComponents::fromURL(url);
    return components ? v_queryItemsAsJSONString(*components) : std::nullopt;
}

URL v_createDirectory(const URL& url) {
    LastingFailure everyFailure;
    return v_createDirectory(url, everyFailure);
}

URL v_createDirectory(const URL& url, LastingFailure& failure) {
    if (v_fileExists(url)) {
        failure.clear();
        return url;
    }
    try {
        FileManager::createDirectory(url.path());
        failure.clear();
    } catch (const NSError& error) {
        if (failure.isNew(error)) {
            v_logger().info([&] { return "Unable to create directory " + error.localizedDescription(); },
                            Tag::general());
        }
    }
    return url;
}

bool v_fileExists(const URL& url) {
    return FileManager::fileExists(url.path());
}

} // namespace vosket

#include "sdk/internal/WebConstants/JavaScripts.hpp"

#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSError.hpp"
#include "sdk/internal/FrameworkBundle.hpp"
#include "sdk/internal/Systems/WebContent/RawValues.hpp"

namespace vosket {

std::optional<std::string> MobileSDKConstants::JavaScripts::script(UserScripts name) {
    const auto path = frameworkBundle().pathForResource(description(name), Files::Extension::javaScript);
    try {
        return path ? textFromData(FileManager::read(*path)) : std::nullopt;
    } catch (const NSError&) {
        return std::nullopt;
    }
}

std::string_view description(MobileSDKConstants::JavaScripts::UserScripts script) {
    static constexpr RawValues<MobileSDKConstants::JavaScripts::UserScripts::test> names{
        "JSNexus", "JSEvents", "JSLogging", "JSMain", "JSTest",
    };
    return names.textOf(script);
}

} // namespace vosket

#include "sdk/internal/Utilities/Configuration/HostConfiguration.hpp"

#include "platform/Foundation/DictionaryFile.hpp"
#include "sdk/internal/Constants.hpp"
#include "sdk/internal/Utilities/Configuration/DamagedFile.hpp"

namespace vosket {

Dictionary hostConfiguration(const NSBundle& bundle) {
    using Files = MobileSDKConstants::Files;
    const auto path = bundle.pathForResource(Files::Name::vosketInfo, Files::Extension::plist);
    if (!path) {
        return {};
    }
    DictionaryFile file = readDictionaryFile(*path);
    if (file.damage) {
        logDamagedFile(*path, *file.damage);
    }
    return std::move(file.dictionary).value_or(Dictionary());
}

std::vector<Dictionary> hostConfigurations() {
    std::vector<Dictionary> configurations;
    for (const NSBundle& bundle : NSBundle::allBundles()) {
        configurations.push_back(hostConfiguration(bundle));
    }
    return configurations;
}

bool requestsManualActivation(const Dictionary& settings) {
    return valueFor(settings, MobileSDKConstants::manualActivation).asBool().value_or(false);
}

bool hostDeclaresScenes() {
    return !NSBundle::main().objectForInfoDictionaryKey("UIApplicationSceneManifest").isNull();
}

} // namespace vosket

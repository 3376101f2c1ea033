#include "sdk/internal/Utilities/Configuration/HostConfiguration.hpp"

#include "sdk/internal/Constants.hpp"
#include "sdk/internal/Extensions/Foundation/Bundle.hpp"

namespace vosket {

Dictionary hostConfiguration(const NSBundle& bundle) {
    using Files = MobileSDKConstants::Files;
    return v_infoDictionary(bundle, Files::Name::vosketInfo, Files::Extension::plist).value_or(Dictionary());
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

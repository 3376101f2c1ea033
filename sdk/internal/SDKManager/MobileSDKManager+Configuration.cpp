/*
 * Takes the screen lists and the activation key out of the host's configurations during set-up.
 * Both loaders walk hostConfigurations() in order and read one named section through readSection;
 * a configuration without a usable section is passed over. The lists go to the presentation
 * controller, and the key goes into the guarded state as rawApiKey.
 */
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Systems/Presentation/Controller/VPresentationControllerProtocol.hpp"
#include "sdk/internal/Utilities/Configuration/HostConfiguration.hpp"

namespace vosket {
namespace {

template <class Entry>
using Section = std::map<std::string, Entry>;

/// Nothing unless the configuration has a dictionary under the key, and every value in that is an `Entry`.
template <class Entry>
std::optional<Section<Entry>> readSection(const Dictionary& configuration, std::string_view key) {
    const Dictionary* entries = valueFor(configuration, key).asDictionary();
    if (entries == nullptr) {
        return std::nullopt;
    }
    try {
        Section<Entry> section;
        for (const auto& [name, value] : *entries) {
            // One value of the wrong type throws and so discards the whole section: a good list
            // beside a number gives nothing, not half a section.
            section.emplace(name, Decoder(value).decode<Entry>());
        }
        return section;
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

} // namespace

void MobileSDKManager::internalAutoLoadScreenValidationData() {
    for (const Dictionary& configuration : hostConfigurations()) {
        auto lists = readSection<std::vector<std::string>>(configuration, Constants::SettingsKeys::screenlists);
        if (!lists) {
            continue;
        }
        presentation_->clearScreensBlackList();
        // Indexing adds an empty list for a missing name, so the loop then runs zero times; this
        // is why lists is not const.
        for (const std::string& screenName : (*lists)[Constants::ScreenListsKeys::whitelistKey]) {
            presentation_->appendWithWhiteList(screenName);
        }
        for (const std::string& screenName : (*lists)[Constants::ScreenListsKeys::blacklistKey]) {
            presentation_->appendWithBlackList(screenName);
        }
    }
}

void MobileSDKManager::internalLoadSDKFallbackKeys() {
    for (const Dictionary& configuration : hostConfigurations()) {
        const auto credentials = readSection<std::string>(configuration, Constants::SettingsKeys::credentials);
        if (credentials && credentials->contains(Constants::CredentialsKeys::activation)) {
            // A later configuration that also has the key overwrites an earlier one.
            context_.setMember(&ProtectedProperties::rawApiKey,
                               credentials->at(Constants::CredentialsKeys::activation));
        }
    }
}

} // namespace vosket

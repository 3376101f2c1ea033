#include "platform/Foundation/Locale.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Utilities/Configuration/HostConfiguration.hpp"

#include <algorithm>

namespace vosket {

bool MobileSDKManager::shouldAutoActivate() const {
    const auto& information = NSBundle::main().infoDictionary();
    if (information && requestsManualActivation(*information)) {
        return false;
    }
    return std::ranges::none_of(hostConfigurations(), requestsManualActivation);
}

void MobileSDKManager::autoActivate() {
    activate(context_.member(&ProtectedProperties::rawApiKey));
}

void MobileSDKManager::activate(const std::string& key) {
    const bool wasActivated = context_.v_write([&](ProtectedProperties& state) {
        return std::exchange(state.isSDKActivated, state.isSDKActivated || !key.empty());
    });
    if (!wasActivated) {
        handlePostValidation(key, {});
    }
}

void MobileSDKManager::handlePostValidation(const std::string& key, Dictionary extras) {
    auto configuration = make<VSessionConfiguration>(key, contentLocale(), themeSettings(), std::move(extras));
    context_.v_write([&](ProtectedProperties& state) {
        // A start with a key may have overtaken this one.
        if (key.empty() && state.isSDKActivated) {
            return;
        }
        state.rawApiKey = key;
        state.rawSDKTheme = configuration->theme();
        state.configuration.swap(configuration);
    });
    handleDidUpdateDelegate();
    triggerInitialVosketDisplay();
}

std::string MobileSDKManager::contentLocale() const {
    const std::string current = Locale::current().identifier;
    const auto host = delegate();
    return host ? host->mobileSDKLocaleForPresentingContentGiven(current).value_or(current) : current;
}

void MobileSDKManager::handleDidUpdateDelegate() const {
    const auto host = delegate();
    if (!host || !isSDKInitialized()) {
        return;
    }
    if (isSDKActivated()) {
        host->mobileSDKDidActivateSuccessfully();
    } else {
        host->mobileSDKDidFailToActivate();
    }
}

std::shared_ptr<VosketSDKDelegate> MobileSDKManager::delegate() const {
    return delegate_.copy().lock();
}

void MobileSDKManager::setDelegate(std::weak_ptr<VosketSDKDelegate> delegate) {
    if (!delegate_.exchange(std::move(delegate)).expired()) {
        handleDidUpdateDelegate();
    }
}

bool MobileSDKManager::isSDKActivated() const {
    return context_.member(&ProtectedProperties::isSDKActivated);
}

std::string MobileSDKManager::activationKey() const {
    return context_.v_read(
        [](const ProtectedProperties& state) { return state.configuration ? state.configuration->apiKey() : ""; });
}

std::shared_ptr<VSessionConfiguration> MobileSDKManager::sessionConfiguration() const {
    return context_.v_read(&ProtectedProperties::configuration);
}

void MobileSDKManager::setSessionConfiguration(std::shared_ptr<VSessionConfiguration> configuration) {
    context_.setMember(&ProtectedProperties::configuration, std::move(configuration));
}

} // namespace vosket

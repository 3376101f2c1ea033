/*
 * Creates the one manager and runs its set-up. The constructor puts the parts together; init then
 * registers defaults, takes the steps of internalInitialization in their order, and only then sets
 * isSDKInitialized, which the display gates require. The set-up fills the guarded state and the
 * presentation controller, which the other members use from then on.
 */
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"

#include "platform/Runtime/Immortal.hpp"
#include "sdk/internal/Extensions/Foundation/JSONDecoder.hpp"
#include "sdk/internal/Extensions/Foundation/OperationQueue.hpp"
#include "sdk/internal/Extensions/Foundation/UserDefaults.hpp"
#include "sdk/internal/FrameworkBundle.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/ReverseDomain.hpp"
#include "sdk/internal/Systems/Persistence/VPersistenceController.hpp"
#include "sdk/internal/Systems/Presentation/Controller/VPresentationController.hpp"
#include "sdk/internal/Utilities/Configuration/DamagedFile.hpp"
#include "sdk/internal/Utilities/Swizzler/Interposer.hpp"

namespace vosket {

MobileSDKManager& MobileSDKManager::shared() {
    // A function static, so C++ builds it once even if several threads arrive together.
    static Immortal<std::shared_ptr<MobileSDKManager>> manager(make<MobileSDKManager>(make<VPresentationController>()));
    return **manager;
}

MobileSDKManager::MobileSDKManager(std::shared_ptr<VPresentationControllerProtocol> presentation)
    : context_({}, reverseDomainLabel(".sdk.context")), center_(NSNotificationCenter::defaultCenter()),
      queue_(makeOperationQueueNamed(reverseDomainLabel(".sdk.interaction.queue"))), defaults_(vosketUserDefaults()),
      decoder_(jsonDecoderWithKeyDecoding(JSONDecoder::KeyDecodingStrategy::convertFromSnakeCase)),
      presentation_(std::move(presentation)), persistence_(make<VPersistenceController>()) {}

MobileSDKManager::~MobileSDKManager() {
    logDeallocation(*this);
}

void MobileSDKManager::init() {
    NSObject::init();
    // Registered values are answered only for keys that have none stored, so a connected user from
    // an earlier run stays connected.
    defaults_.registerDefaults({{Constants::InternalStateKeys::FirstInitializationKey, true},
                                {Constants::InternalStateKeys::ConnectedUserKey, false}});
    internalInitialization();
    context_.setMember(&ProtectedProperties::isSDKInitialized, true);
    v_logger().info([] { return libraryName() + " was initialized successfully"; }, Tag::global());
    // Drops what was queued during the set-up; requests queued after this wait for the first
    // display.
    queue_->cancelAllOperations();
}

void MobileSDKManager::internalInitialization() {
    // The logger comes first, so that the later steps can write to it.
    internalLoggerActivation();
    reportDamagedSettings(defaults_);
    // The lists must be in place before the first screen is judged.
    internalAutoLoadScreenValidationData();
    internalDetectorActivation();
    internalLoadSDKFallbackKeys();
    // Each theme that loads replaces the one before.
    internalLoadSDKFallbackTheme();
    internalLoadLocalSDKThemeSettings();
    internalLoadLocalSDKUserTheme();
    internalLoadRemoteSDKThemeSettings();
    // Observers come last, so no handler runs before the lists, the key and the theme are loaded.
    setupNotificationObserver();
}

void MobileSDKManager::internalLoggerActivation() {
    v_logger().setActiveLogger(true);
    VSwizzler::Interposer::setLoggingEnabled(false);
}

void MobileSDKManager::internalDetectorActivation() {
    presentation_->activate();
}

bool MobileSDKManager::isSDKInitialized() const {
    return context_.member(&ProtectedProperties::isSDKInitialized);
}

std::string MobileSDKManager::libraryVersion() const {
    const std::string* release = frameworkBundle().objectForInfoDictionaryKey("CFBundleShortVersionString").asString();
    const std::string* build = frameworkBundle().objectForInfoDictionaryKey(kCFBundleVersionKey).asString();
    std::string version = release != nullptr ? *release : "";
    if (build != nullptr) {
        // Release 2.1 and build 57 give 2.1(57); build 57 alone gives 57.
        version += version.empty() ? *build : '(' + *build + ')';
    }
    // With neither value, a fixed text is answered, so the result is never empty.
    return version.empty() ? "SDK version unabaliable" : version;
}

} // namespace vosket

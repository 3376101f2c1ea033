#pragma once

#include "platform/Dispatch/Clock.hpp"
#include "platform/Foundation/JSONDecoder.hpp"
#include "platform/Foundation/NSNotificationCenter.hpp"
#include "platform/Foundation/NSUserDefaults.hpp"
#include "platform/Runtime/Synchronized.hpp"
#include "sdk/internal/SDKManager/MobileSDKManagerRoles.hpp"
#include "sdk/internal/Utilities/DataProtector/VDataProtector.hpp"
#include "sdk/internal/VSessionConfiguration.hpp"
#include "sdk/public/VosketNotifications.hpp"
#include "sdk/public/VosketSDKDelegate.hpp"

namespace vosket {

class VPersistenceController;
class VPresentationControllerProtocol;

/// The SDK's one manager. It reads the host's configuration and theme when it is made, holds the session, and brings
/// the content to the screen for the first time.
///
/// Members may be called from any thread, unless they say otherwise; those that lead to views move to the main thread.
class MobileSDKManager final : public NSObject, public MobileSDKManagerRoles, public VosketNotifications {
public:
    using Constants = MobileSDKConstants;

    /// The first call sets the SDK up, so nothing that the set-up runs may call it.
    static MobileSDKManager& shared();

    static constexpr const char* runtimeName = "VosketMobileSDKManager";
    static Class& staticClass();

    /// For `shared()`. The manager's observers keep it alive for as long as the process runs.
    explicit MobileSDKManager(std::shared_ptr<VPresentationControllerProtocol> presentation);
    ~MobileSDKManager() override;

    // What the manager works with. Replace one only while no other thread uses the manager.
    const std::shared_ptr<NSNotificationCenter>& center() const { return center_; }
    void setCenter(std::shared_ptr<NSNotificationCenter> center) { center_ = std::move(center); }

    /// The interaction queue: serial, and suspended until the first display has completed.
    const std::shared_ptr<NSOperationQueue>& queue() const { return queue_; }
    void setQueue(std::shared_ptr<NSOperationQueue> queue) { queue_ = std::move(queue); }

    NSUserDefaults& defaults() { return defaults_; }
    void setDefaults(NSUserDefaults defaults) { defaults_ = std::move(defaults); }

    const JSONDecoder& decoder() const { return decoder_; }
    void setDecoder(JSONDecoder decoder) { decoder_ = decoder; }

    const std::shared_ptr<VPresentationControllerProtocol>& presentation() const { return presentation_; }
    void setPresentation(std::shared_ptr<VPresentationControllerProtocol> presentation) {
        presentation_ = std::move(presentation);
    }

    const std::shared_ptr<VPersistenceController>& persistence() const { return persistence_; }
    void setPersistence(std::shared_ptr<VPersistenceController> persistence) { persistence_ = std::move(persistence); }

    std::string libraryVersion() const override;
    bool isSDKInitialized() const;
    std::shared_ptr<NSObject> autoActivateSDKLogger() override;

    bool shouldAutoActivate() const override;
    void autoActivate() override;
    void activate(const std::string& key) override;
    bool isSDKActivated() const override;
    std::string activationKey() const override;
    std::shared_ptr<VosketSDKDelegate> delegate() const override;
    void setDelegate(std::weak_ptr<VosketSDKDelegate> delegate) override;
    std::shared_ptr<VSessionConfiguration> sessionConfiguration() const override;
    void setSessionConfiguration(std::shared_ptr<VSessionConfiguration> configuration) override;
    std::shared_ptr<const VSDKTheme> themeSettings() const override;
    void setThemeSettings(std::shared_ptr<const VSDKTheme> theme) override;

    // The two steps of the first display: the hidden window in which the page loads, and then, when the page is ready,
    // the card. A step that comes too early or too late tells the host's buttons to hide instead.
    void triggerInitialVosketDisplay();
    void presentInitialVosketDisplay();

    /// Opens the content maximised and hands it the offering, which may be null. Before the page is ready it only logs,
    /// and the completion never runs.
    void presentVosket(std::shared_ptr<VosketOfferingRequest> request, Task completion = {});

    /// For a page that is gone: the card and the host's buttons fade out until the host's next run, in which a
    /// connected user gets the card back. Main thread only.
    void withdrawContent();

    bool publicUIActive() const override;

    // Whether the content is shown, and whether it is also allowed on the current screen. Main thread only.
    bool internalUIActive() const;
    bool shouldDisplayContentInCurrentScreen() const;

    void hideDisplay() override;
    void showDisplay() override;
    void minimizeDisplay() override;

    void appendWithWhiteList(const std::string& screenName) override;
    void removeWithWhiteList(const std::string& screenName) override;
    void appendWithBlackList(const std::string& screenName) override;
    void removeWithBlackList(const std::string& screenName) override;
    void clearScreensBlackList() override;

    void report(std::shared_ptr<VosketTransactionRequest> transaction) override;

    bool sceneWillConnect(const UIScene& scene, const UISceneSession& session,
                          const UIScene::ConnectionOptions& options) override;
    bool sceneOpenURLContexts(const UIScene& scene, const std::vector<UIOpenURLContext>& contexts) override;
    bool sceneContinue(const UIScene& scene, const NSUserActivity& activity) override;

protected:
    void init() override;

private:
    /// Only `withdrawContent` ever sets a flag back to false.
    struct ProtectedProperties {
        std::shared_ptr<VSessionConfiguration> configuration;
        std::shared_ptr<const VSDKTheme> rawSDKTheme;
        std::string rawApiKey;
        bool isSDKActivated = false;
        bool isSDKInitialized = false;
        bool isSDKDisplayReady = false;
        bool hasAppLaunchFinish = false;
        bool hasDisplayedSDK = false;
        bool publicUIActive = false;

        bool mayBuildWindow() const;
        bool mayPresentContent() const;
    };

    static constexpr TimeInterval dismissalDuration = 0.3;

    void internalInitialization();
    static void internalLoggerActivation();
    void internalAutoLoadScreenValidationData();
    void internalDetectorActivation();
    void internalLoadSDKFallbackKeys();
    void internalLoadSDKFallbackTheme();
    void internalLoadLocalSDKThemeSettings();
    void internalLoadLocalSDKUserTheme();
    static void internalLoadRemoteSDKThemeSettings();
    void loadTheme(const std::filesystem::path& file, std::span<const std::byte> json);
    void setupNotificationObserver();

    void handleWillDismissContent(const Notification& notification);
    void handleContentReady(const Notification& notification);
    void handleDidFinishLaunching(const Notification& notification);
    void handleSceneWillConnect(const Notification& notification);

    void handlePostValidation(const std::string& key, Dictionary extras);
    std::string contentLocale() const;
    void handleDidUpdateDelegate() const;

    /// When the gates are closed, it also tells the host's buttons to hide.
    bool passGates(bool (ProtectedProperties::*areOpen)() const) const;
    void completeFirstDisplay();

    /// Remembers, also for the next run of the host, whether the first display is to show the card.
    void setConnectedUser(bool connected);

    void postFromInteractionQueue(NotificationName name, std::any object);

    VDataProtector<ProtectedProperties> context_;
    Synchronized<std::weak_ptr<VosketSDKDelegate>> delegate_;
    std::shared_ptr<NSNotificationCenter> center_;
    std::shared_ptr<NSOperationQueue> queue_;
    NSUserDefaults defaults_;
    JSONDecoder decoder_;
    std::shared_ptr<VPresentationControllerProtocol> presentation_;
    std::shared_ptr<VPersistenceController> persistence_;
};

} // namespace vosket

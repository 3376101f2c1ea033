/*
 * Gathers the strings that name the SDK's settings, stored values and files, and declares the
 * functions that turn some of them into file locations. The strings are compile-time constants,
 * and no state is kept here. Many must match text outside the code, in configuration files or
 * saved data, so changing a value cuts the link to what already exists, while renaming a constant
 * does not.
 */
#pragma once

#include "platform/Foundation/URL.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/public/VosketDeepLink.hpp"

namespace vosket {

/// The names of the SDK's settings and files; also known as `MobileSDKManager::Constants`.
struct MobileSDKConstants {
    // Also the name of the SDK's folder: `FileLocations::vosket()` appends it to the documents
    // folder, so a new value would leave earlier saved files behind.
    static constexpr const char* libraryName = "VosketMobileSDK";
    static constexpr const char* manualActivation = "VosketMobileSDKManualActivation";
    // Shares the deep link header's constant, so the two cannot drift apart.
    static constexpr const char* invitationLinkPayload = invitationQueryItemName;
    static constexpr const char* keyboardWindowScene = "UIKeyboardWindowScene";

    /// In the SDK's user defaults.
    struct InternalStateKeys {
        // User defaults outlive the process; under a different string, the value an earlier run
        // stored would not be found.
        static constexpr const char* FirstInitializationKey = "_VFirstInitializationKey";
        static constexpr const char* ConnectedUserKey = "_VConnectedUserKey";
    };

    /// At the top of a configuration file. The three groups that follow lie inside these.
    struct SettingsKeys {
        static constexpr const char* credentials = "VosketMobileSDKCredentials";
        // This string is also the start of every key in `LogsKeys`, so keys must be compared
        // whole, not by prefix.
        static constexpr const char* autologs = "VosketMobileSDKAutoLogs";
        static constexpr const char* screenlists = "VosketMobileSDKScreenlists";
    };

    struct CredentialsKeys {
        static constexpr const char* activation = "VosketMobileSDKActivationKey";
    };

    // The strings do not always follow the constants' names: `internalGeneral` ends in `General`
    // and `internalHtmlEvents` in `InternalEvents`, so neither can be worked out from the other.
    struct LogsKeys {
        static constexpr const char* internalGeneral = "VosketMobileSDKAutoLogsGeneral";
        static constexpr const char* internalDealloc = "VosketMobileSDKAutoLogsInternalDealloc";
        static constexpr const char* internalPersistence = "VosketMobileSDKAutoLogsInternalPersistence";
        static constexpr const char* internalPresentationLogic = "VosketMobileSDKAutoLogsInternalPresentationLogic";
        static constexpr const char* internalUIPresentation = "VosketMobileSDKAutoLogsInternalUIPresentation";
        static constexpr const char* internalUIFloating = "VosketMobileSDKAutoLogsInternalUIFloating";
        static constexpr const char* internalUIVosket = "VosketMobileSDKAutoLogsInternalUIVosket";
        static constexpr const char* internalNetwork = "VosketMobileSDKAutoLogsInternalNetwork";
        static constexpr const char* webConsole = "VosketMobileSDKAutoLogsWebConsole";
        static constexpr const char* internalHtmlEvents = "VosketMobileSDKAutoLogsInternalEvents";
        static constexpr const char* internalScreenChange = "VosketMobileSDKAutoLogsInternalScreenChange";
    };

    struct ScreenListsKeys {
        static constexpr const char* whitelistKey = "VosketMobileSDKScreenWhitelist";
        static constexpr const char* blacklistKey = "VosketMobileSDKScreenBlacklist";
    };

    struct Files {
        // Names without extensions; a full file name needs one from `Extension`, as `vosketUser`
        // with `json` gives `VosketUserData.json`.
        struct Name {
            static constexpr const char* vosketInfo = "Vosket-Info";
            static constexpr const char* vosketThemeUser = "Vosket-Theme";
            static constexpr const char* vosketThemeFallback = "SDKSeed";
            static constexpr const char* vosketUser = "VosketUserData";
        };

        struct Extension {
            static constexpr const char* plist = "plist";
            static constexpr const char* json = "json";
            static constexpr const char* javaScript = "js";
        };
    };

    // Functions rather than constants, because the documents folder is asked for at run time, on
    // each call.
    struct FileLocations {
        /// The host's documents folder.
        static URL document();
        /// The SDK's folder in it.
        static URL vosket();
        /// The page's saved local storage.
        static URL userData();
    };

    // These have headers of their own, with the web content.
    struct JavaScripts;
    // An incomplete type until the header that defines it is included; naming a member before that
    // does not compile.
    struct Schemas;
    struct ShareMessages;
    struct ShareUrls;
    struct WebEvents;
    struct WebRequest;
};

} // namespace vosket

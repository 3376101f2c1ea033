/*
 * Loads the SDK's theme and keeps it in the guarded state. During set-up the built-in fallback
 * comes first, then a JSON file in the framework's bundle, then one in the host's main bundle.
 * loadTheme decodes a file, and setThemeSettings stores the result. A file that is missing,
 * unreadable or malformed leaves the theme before it in force.
 */
#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSError.hpp"
#include "sdk/internal/DataObjects/VSDKSettings.hpp"
#include "sdk/internal/FrameworkBundle.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Utilities/Configuration/DamagedFile.hpp"

#include <variant>

namespace vosket {
namespace {

using Files = MobileSDKConstants::Files;

/// The bytes, or why they cannot be read.
std::variant<Data, std::string> contentsOf(const std::filesystem::path& file) {
    try {
        return FileManager::read(file);
    } catch (const NSError& error) {
        // Returned as a value, so the callers choose between bytes and reason without catching
        // anything.
        return error.localizedDescription();
    }
}

} // namespace

void MobileSDKManager::internalLoadSDKFallbackTheme() {
    setThemeSettings(VSDKSettings::fallback());
}

void MobileSDKManager::internalLoadLocalSDKThemeSettings() {
    const auto file = frameworkBundle().pathForResource(Files::Name::vosketThemeFallback, Files::Extension::json);
    if (!file) {
        return;
    }
    const auto contents = contentsOf(*file);
    if (const auto* json = std::get_if<Data>(&contents)) {
        loadTheme(*file, *json);
    } else {
        logDamagedFile(*file, std::get<std::string>(contents));
    }
}

void MobileSDKManager::internalLoadLocalSDKUserTheme() {
    const auto file = NSBundle::main().pathForResource(Files::Name::vosketThemeUser, Files::Extension::json);
    if (!file) {
        v_logger().info("Failed to load UserTheme - file not found", Tag::global());
        return;
    }
    const auto contents = contentsOf(*file);
    if (const auto* json = std::get_if<Data>(&contents)) {
        loadTheme(*file, *json);
    } else {
        v_logger().info("Failed to load UserTheme - file malformed", Tag::global());
    }
}

void MobileSDKManager::internalLoadRemoteSDKThemeSettings() {
    // The content server has no say in the theme.
}

void MobileSDKManager::loadTheme(const std::filesystem::path& file, std::span<const std::byte> json) {
    try {
        const Value document = decoder_.document(json);
        // Decoding finishes before anything is stored, so a failure here leaves the current theme
        // untouched.
        setThemeSettings(VSDKSettings::decode(Decoder(document)));
    } catch (const DecodingError& error) {
        v_logger().info(
            [&] { return std::string("Error decoding JSON: ") + error.what() + " (" + file.string() + ')'; },
            Tag::global());
    }
}

std::shared_ptr<const VSDKTheme> MobileSDKManager::themeSettings() const {
    return context_.v_read([](const ProtectedProperties& state) {
        // A session's theme wins. Without a session the raw theme is answered, which is null until
        // one has been set.
        return state.configuration ? state.configuration->theme() : state.rawSDKTheme;
    });
}

void MobileSDKManager::setThemeSettings(std::shared_ptr<const VSDKTheme> theme) {
    // Null is ignored, so a theme can be replaced but not removed.
    if (!theme) {
        return;
    }
    // The old theme is answered, so that it is destroyed outside the lock.
    context_.v_write([&](ProtectedProperties& state) {
        // The theme goes to the session and to rawSDKTheme, so it is also kept when no session
        // exists yet. The session must get it first, because the next statement moves it away.
        if (state.configuration) {
            state.configuration->setTheme(theme);
        }
        return std::exchange(state.rawSDKTheme, std::move(theme));
    });
}

} // namespace vosket

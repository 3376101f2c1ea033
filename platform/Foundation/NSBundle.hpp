#pragma once

#include "platform/Foundation/Value.hpp"

#include <filesystem>
#include <memory>

namespace platform {

/// A folder of resources with an Info.plist. Copies are the same bundle; it may be used from any thread.
class PLATFORM_EXPORT NSBundle {
public:
    /// A folder that is missing, or has no readable Info.plist, gives a bundle without an information dictionary.
    explicit NSBundle(std::filesystem::path folder);

    /// The folder of the host's executable.
    static const NSBundle& main();

    /// The folder "<name>.framework" beside the library or executable that holds `address`.
    static NSBundle framework(std::string_view name, const void* address);

    /// The main bundle, then the folders "*.bundle" in it in the order of their names. Frameworks are not listed.
    static const std::vector<NSBundle>& allBundles();

    const std::filesystem::path& bundlePath() const;
    const std::optional<Dictionary>& infoDictionary() const;

    /// Why the Info.plist, which is there, gave no information dictionary. Nothing when it gave one, or is absent.
    const std::optional<std::string>& infoDictionaryDamage() const;

    /// The null value when there is no such entry.
    const Value& objectForInfoDictionaryKey(std::string_view key) const;

    std::optional<std::string> bundleIdentifier() const;

    /// The resource "<name>.<type>" at the top of the bundle. Without a type the name is the whole file name; without a
    /// name it is the first resource of the type. A name never leads out of the bundle.
    std::optional<std::filesystem::path> pathForResource(std::optional<std::string_view> name,
                                                         std::optional<std::string_view> type) const;

    /// Looks the key up in "<language>.lproj/<table>.strings", a property list, for the user's language and then for
    /// English. When neither has it, the answer is `value`, or the key when that is empty.
    std::string localizedString(std::string_view key, std::string_view value = {},
                                std::string_view table = "Localizable") const;

private:
    struct PLATFORM_HIDDEN Contents;
    std::shared_ptr<Contents> contents_;
};

inline constexpr std::string_view kCFBundleVersionKey = "CFBundleVersion";

} // namespace platform

#include "sdk/internal/Utilities/Configuration/DamagedFile.hpp"

#include "platform/Foundation/NSBundle.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/Synchronized.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

#include <set>

namespace vosket {

void logDamagedFile(const std::filesystem::path& file, std::string_view reason) {
    static Immortal<Synchronized<std::set<std::filesystem::path>>> reported;
    if (!reported->lock()->insert(file).second) {
        return;
    }
    v_logger().error([&] { return "Unable to read " + file.string() + ": " + std::string(reason); }, Tag::global());
}

void reportDamagedSettings(const NSUserDefaults& defaults) {
    const NSBundle& host = NSBundle::main();
    if (const auto& damage = host.infoDictionaryDamage()) {
        logDamagedFile(host.bundlePath() / "Info.plist", *damage);
    }
    if (const auto damage = defaults.fileDamage()) {
        logDamagedFile(damage->first, damage->second);
    }
}

} // namespace vosket

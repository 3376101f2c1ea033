// The linker takes this `frameworkBundle()` and leaves the SDK's own in its archive.

#include "sdk/internal/FrameworkBundle.hpp"

#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/Synchronized.hpp"
#include "tests/support/FrameworkCopy.hpp"

const support::FrameworkCopy& support::FrameworkCopy::ofThisProcess() {
    static const FrameworkCopy copy;
    return copy;
}

/// A bundle reads its Info.plist once, so there is one for each text that the file has had.
const platform::NSBundle& vosket::frameworkBundle() {
    static Immortal<std::filesystem::path> path(support::FrameworkCopy::ofThisProcess().bundlePath());
    static Immortal<Synchronized<std::map<std::string, NSBundle>>> bundles;
    return bundles->lock()->try_emplace(support::contentsOf(*path / "Info.plist"), *path).first->second;
}

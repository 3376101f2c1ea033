#pragma once

#include "platform/Foundation/Value.hpp"
#include "platform/Runtime/FunctionRef.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <vector>

namespace support {

/// A host's folder with the files that a test puts there. A process finds its bundles beside its executable, so a
/// program that is run from here has them as its configuration:
///
///     HostBundle()
///         .writePropertyList("Vosket-Info.plist", {{"VosketMobileSDKManualActivation", true}})
///         .runInside([] { EXPECT_FALSE(MobileSDKManager::shared().shouldAutoActivate()); });
class HostBundle {
public:
    struct Outcome {
        /// -1 when a signal ended the program.
        int exitCode = -1;
        std::string output;
        std::string errors;
    };

    /// It holds a copy of the framework bundle, "VosketMobileSDK.framework", which a program that links the SDK's
    /// objects takes for its own.
    HostBundle();

    const std::filesystem::path& path() const { return folder_.path(); }

    HostBundle& write(const std::filesystem::path& relativePath, std::string_view contents);
    HostBundle& writePropertyList(const std::filesystem::path& relativePath, const platform::Dictionary& contents);
    HostBundle& remove(const std::filesystem::path& relativePath);

    /// Runs the program from this folder, to its end.
    Outcome run(const std::filesystem::path& program, const std::vector<std::string>& arguments = {}) const;

    /// Runs the body in a new process of the current test, from this folder, and fails the test if it fails there.
    /// That process also repeats what the test does around the call, except the bodies of other such calls.
    void runInside(platform::FunctionRef<void()> body) const;

private:
    TemporaryFolder folder_;
};

} // namespace support

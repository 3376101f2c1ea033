#pragma once

#include "tests/support/TemporaryFolder.hpp"

namespace support {

/// A copy of the framework's bundle that a test may change, as it must to name a port that is only known at run time.
/// A copy of the SDK's library that is put into `folder()` takes it for its own.
class FrameworkCopy {
public:
    FrameworkCopy();

    /// The copy that the SDK in this process uses, for test programs that link `PrivateFramework`.
    static const FrameworkCopy& ofThisProcess();

    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path bundlePath() const;

    /// As if the framework had been built with these settings.
    void setContent(const std::string& hostAndPort, const std::string& path) const;

private:
    TemporaryFolder folder_;
};

} // namespace support

#include "tests/e2e/support/EndToEndTest.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gmock/gmock.h>

namespace {
using namespace support;
using testing::HasSubstr;
namespace fs = std::filesystem;

fs::path minimalHost() {
    return fs::path(SOURCE_FOLDER) / "example/minimal";
}

/// Installs the build, and then moves the installed tree.
class Installation : public EndToEndTest {
protected:
    void SetUp() override {
        const fs::path firstPlace = folder.path() / "installed";
        ASSERT_TRUE(succeeds({CMAKE, "--install", BUILD_FOLDER, "--prefix", firstPlace}));
        fs::rename(firstPlace, prefix);
    }

    testing::AssertionResult succeeds(const Command& command, const Environment& environment = {}) {
        ChildProcess& process = start(command, environment);
        return testing::AssertionResult(process.waitForExit(200) == 0) << process.output();
    }

    /// The version comes from the framework bundle, so it shows that the library has found that.
    static void expectStartedSDK(ChildProcess& host) {
        EXPECT_TRUE(host.prints("VosketMobileSDK was initialized successfully"));
        EXPECT_THAT(host.output(), HasSubstr(VERSION));
    }

    TemporaryFolder folder;
    fs::path prefix = folder.path() / "moved";
    fs::path libraries = prefix / LIBRARY_FOLDER;
};

TEST_F(Installation, TheMinimalHostBuildsWithTheCMakePackageAndRuns) {
    const fs::path build = folder.path() / "build";
    ASSERT_TRUE(succeeds({CMAKE, "-G", "Ninja", "-S", minimalHost(), "-B", build, "-DCMAKE_CXX_COMPILER=" COMPILER,
                          "-DCMAKE_PREFIX_PATH=" + prefix.string()}));
    ASSERT_TRUE(succeeds({CMAKE, "--build", build}));

    ChildProcess& host = launch({build / "minimal"});
    expectStartedSDK(host);
    EXPECT_THAT(
        contentsOf("/proc/" + std::to_string(host.id()) + "/maps"),
        testing::AllOf(HasSubstr(libraries / "libVosketMobileSDK"), HasSubstr(libraries / "libVosketPlatform")));
    EXPECT_EQ(display.windowTitle(), "Minimal");
    EXPECT_TRUE(display.shows(platform::UIColor::white(), {200, 400}));
    display.closeWindow();
    EXPECT_EQ(host.waitForExit(), 0);
}

TEST_F(Installation, PkgConfigServesAHostThatIncludesEveryHeaderAndCallsNothing) {
    std::string source;
    const fs::path headers = prefix / "include/VosketMobileSDK";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(headers)) {
        if (entry.is_regular_file()) {
            source += "#include <" + fs::relative(entry, headers).string() + ">\n";
        }
    }
    const fs::path host = folder.path() / "host";
    const char* compile =
        R"("$0" -std=c++20 -Wl,--as-needed "$1" -o "$2" $(pkg-config --cflags --libs VosketMobileSDK))";
    ASSERT_TRUE(succeeds({"sh", "-c", compile, COMPILER, folder.write("host.cpp", source + "int main() {}\n"), host},
                         {{"PKG_CONFIG_PATH", libraries / "pkgconfig"}}));

    ChildProcess& process = start({host}, {{"LD_LIBRARY_PATH", libraries}});
    expectStartedSDK(process);
    EXPECT_EQ(process.waitForExit(), 0);
}

TEST(Readme, ShowsTheMinimalHostAsItIs) {
    const std::string readme = contentsOf(fs::path(SOURCE_FOLDER) / "README.md");
    for (const char* file : {"main.cpp", "CMakeLists.txt"}) {
        EXPECT_NE(readme.find(contentsOf(minimalHost() / file)), std::string::npos) << file;
    }
}

} // namespace

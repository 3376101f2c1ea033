/*
 * Tests the installed product the way a host's developer meets it. The fixture installs the build
 * into a temporary folder and moves the tree, so that a path fixed at install time would show up
 * as a failure. On that tree the tests build and run hosts through CMake and pkg-config, and
 * compare the libraries' exported symbols with the installed headers. The readme test works on the
 * source tree alone.
 */
#include "tests/e2e/support/EndToEndTest.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <sstream>

namespace {
using namespace support;
using testing::HasSubstr;
namespace fs = std::filesystem;

fs::path minimalHost() {
    return fs::path(SOURCE_FOLDER) / "example/minimal";
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    // The empty braces become a default-constructed iterator, which marks the end. Files come in
    // no particular order, and a missing folder throws.
    std::copy_if(fs::recursive_directory_iterator(folder), {}, std::back_inserter(files),
                 [](const fs::path& path) { return fs::is_regular_file(path); });
    return files;
}

/// The classes that the headers define, and the free functions that they export.
std::set<std::string> namesDeclaredBelow(const fs::path& folder) {
    // The first alternative takes "class VOSKET_EXPORT VosketButton : public" as VosketButton, but
    // not the forward declaration "class VosketButton;", where a semicolon comes before any colon
    // or brace. The second takes the name before the parenthesis of an exported function.
    const std::regex declaration(R"((?:class|struct) (?:\w+_EXPORT )?(\w+)[^;\n]*[:{]|_EXPORT [^(;{]*\b(\w+)\()");
    std::set<std::string> names;
    for (const fs::path& header : filesBelow(folder)) {
        const std::string text = contentsOf(header);
        for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match) {
            // Only one alternative matches at a time and the other group is then empty, so the sum
            // is the name found and never an empty string.
            names.insert(match->str(1) + match->str(2));
        }
    }
    return names;
}

/// The innermost class that a symbol of the namespace belongs to, or else its own name. Empty for any other symbol.
std::string ownerOf(const std::string& symbol, const std::string& space) {
    // Order matters, as the first form that matches decides. "vtable for vosket::VosketButton"
    // fits the first and "vosket::VosketButton::init()" the second; both give VosketButton, since
    // a repeated group keeps its last repetition. A free function such as "vosket::make()" falls
    // through to the third and gives its own name.
    static const std::regex forms[] = {
        std::regex(R"(^[\w ]+ for (\w+)(?:::(\w+))+(<.*>)?$)"),
        std::regex(R"(^(?:[\w -]+ thunk to )?(\w+)(?:::(\w+))+(<.*>)?::)"),
        std::regex(R"(^(\w+)::(\w+))"),
    };
    for (const std::regex& form : forms) {
        if (std::smatch match; std::regex_search(symbol, match, form)) {
            return match[1] == space ? match.str(2) : "";
        }
    }
    return "";
}

/// Installs the build, and then moves the installed tree.
class Installation : public EndToEndTest {
protected:
    void SetUp() override {
        const fs::path firstPlace = folder.path() / "installed";
        ASSERT_TRUE(succeeds({CMAKE, "--install", BUILD_FOLDER, "--prefix", firstPlace}));
        // Both places lie in the same temporary folder, because a rename cannot cross file
        // systems.
        fs::rename(firstPlace, prefix);
    }

    testing::AssertionResult succeeds(const Command& command, const Environment& environment = {}) {
        ChildProcess& process = start(command, environment);
        // The command's output is attached to the result, so a failed assertion shows why the
        // command failed.
        return testing::AssertionResult(process.waitForExit(200) == 0) << process.output();
    }

    /// The version comes from the framework bundle, so it shows that the library has found that.
    static void expectStartedSDK(ChildProcess& host) {
        EXPECT_TRUE(host.prints("VosketMobileSDK was initialized successfully"));
        EXPECT_THAT(host.output(), HasSubstr(VERSION));
    }

    // Members are initialised in the order of declaration, and the paths below are derived from
    // this one, so it has to stay first.
    TemporaryFolder folder;
    fs::path prefix = folder.path() / "moved";
    fs::path libraries = prefix / LIBRARY_FOLDER;
    fs::path headers = prefix / "include/VosketMobileSDK";
};

TEST_F(Installation, TheMinimalHostBuildsWithTheCMakePackageAndRuns) {
    const fs::path build = folder.path() / "build";
    ASSERT_TRUE(succeeds({CMAKE, "-G", "Ninja", "-S", minimalHost(), "-B", build, "-DCMAKE_CXX_COMPILER=" COMPILER,
                          "-DCMAKE_PREFIX_PATH=" + prefix.string()}));
    ASSERT_TRUE(succeeds({CMAKE, "--build", build}));

    ChildProcess& host = launch({build / "minimal"});
    expectStartedSDK(host);
    // The process's memory map lists the files it has loaded. It shows that both libraries come
    // from the moved tree and not from the build folder, and it can be read only while the host
    // runs, hence before the window is closed.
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
    for (const fs::path& header : filesBelow(headers)) {
        // Paths are taken relative to the header folder: "a/b.hpp" below it becomes #include
        // <a/b.hpp>.
        source += "#include <" + fs::relative(header, headers).string() + ">\n";
    }
    const fs::path host = folder.path() / "host";
    // The shell takes the first argument after the script as $0, here the compiler, then the
    // source and the output. With --as-needed the linker drops a library that the host makes no
    // use of, so this empty main starts the SDK only if the pkg-config flags keep the library
    // linked.
    const char* compile =
        R"("$0" -std=c++20 -Wl,--as-needed "$1" -o "$2" $(pkg-config --cflags --libs VosketMobileSDK))";
    ASSERT_TRUE(succeeds({"sh", "-c", compile, COMPILER, folder.write("host.cpp", source + "int main() {}\n"), host},
                         {{"PKG_CONFIG_PATH", libraries / "pkgconfig"}}));

    ChildProcess& process = start({host}, {{"LD_LIBRARY_PATH", libraries}});
    expectStartedSDK(process);
    EXPECT_EQ(process.waitForExit(), 0);
}

TEST_F(Installation, TheLibrariesExportOnlyWhatTheirHeadersDeclare) {
    const std::set<std::string> declared = namesDeclaredBelow(headers);
    for (const auto& [library, space] :
         {std::pair("libVosketPlatform.so", "platform"), std::pair("libVosketMobileSDK.so", "vosket")}) {
        // Lists the dynamic symbols that the library itself defines, demangled and one to a line.
        ChildProcess& list = start({NM, "-DC", "--defined-only", "--format=just-symbols", libraries / library});
        ASSERT_EQ(list.waitForExit(), 0) << list.output();
        // An empty list would pass the loop below without checking anything.
        ASSERT_THAT(list.output(), HasSubstr(space));
        std::istringstream symbols(list.output());
        for (std::string symbol; std::getline(symbols, symbol);) {
            // A symbol from outside the namespace has an empty owner, which is never among the
            // declared names, so it fails too.
            EXPECT_TRUE(declared.contains(ownerOf(symbol, space))) << library << " exports " << symbol;
        }
    }
}

TEST(Readme, ShowsTheMinimalHostAsItIs) {
    const std::string readme = contentsOf(fs::path(SOURCE_FOLDER) / "README.md");
    for (const char* file : {"main.cpp", "CMakeLists.txt"}) {
        // The file has to appear in the readme whole and unchanged, down to its spaces and line
        // breaks.
        EXPECT_NE(readme.find(contentsOf(minimalHost() / file)), std::string::npos) << file;
    }
}

} // namespace

/*
 * Fills a temporary folder with bundles and runs programs from it as child processes. runInside()
 * starts the current test's own executable again, limited to that test, with an environment
 * variable that names the call. The child takes the same path through the test, runs the body when
 * it reaches that call, and prints a line that the parent looks for.
 */
#include "tests/support/HostBundle.hpp"

#include "platform/Foundation/PropertyList.hpp"
#include "platform/Runtime/ScopeExit.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"
#include "sdk/internal/FrameworkBundle.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

namespace support {
namespace {

namespace fs = std::filesystem;

/// Tells a new process of a test which call of `runInside` it is there for.
constexpr const char* chosenCallVariable = "VOSKET_TEST_CALL_INSIDE_BUNDLE";

std::string currentTestName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test.test_suite_name()) + '.' + test.name();
}

// A hard link avoids copying the executable. Linking fails across file systems, where the program
// is copied instead, and also when an earlier run has already put it here, in which case that one
// is used again.
fs::path install(const fs::path& program, const fs::path& folder) {
    fs::path installed = folder / program.filename();
    std::error_code acrossFileSystems;
    fs::create_hard_link(program, installed, acrossFileSystems);
    if (!fs::exists(installed)) {
        fs::copy_file(program, installed);
    }
    return installed;
}

HostBundle::Outcome spawn(std::vector<std::string> command, char** environment) {
    // These pointers lead into the strings of `command`, which must not change until the spawn is
    // over. The list ends with a null pointer, as an argument vector has to.
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);

    char* output = nullptr;
    char* errors = nullptr;
    int status = 0;
    // A null environment lets the child inherit this process's own. A program that cannot be
    // started keeps the exit code -1, just as one ended by a signal does, but has a message in
    // `errors`.
    if (!g_spawn_sync(nullptr, words.data(), environment, G_SPAWN_DEFAULT, nullptr, nullptr, &output, &errors, &status,
                      nullptr)) {
        return {.errors = "cannot run " + command.front()};
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::takeString(output), platform::takeString(errors)};
}

} // namespace

HostBundle::HostBundle() {
    const fs::path& framework = vosket::frameworkBundle().bundlePath();
    if (fs::exists(framework)) {
        fs::copy(framework, path() / framework.filename(), fs::copy_options::recursive);
    }
}

HostBundle& HostBundle::write(const fs::path& relativePath, std::string_view contents) {
    folder_.write(relativePath, contents);
    return *this;
}

HostBundle& HostBundle::writePropertyList(const fs::path& relativePath, const platform::Dictionary& contents) {
    return write(relativePath, platform::asText(platform::writePropertyList(contents).value()));
}

HostBundle& HostBundle::remove(const fs::path& relativePath) {
    fs::remove_all(path() / relativePath);
    return *this;
}

HostBundle::Outcome HostBundle::run(const fs::path& program, const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{install(program, path())};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return spawn(std::move(command), nullptr);
}

void HostBundle::runInside(platform::FunctionRef<void()> body) const {
    // Counts the calls for each test across all HostBundle objects. Parent and child count
    // separately, so the test has to reach its calls in the same order in both: its second call is
    // "2" in either process.
    static std::map<std::string, int> callsByTest;
    const std::string call = std::to_string(++callsByTest[currentTestName()]);
    const std::string ranBody = "ran call " + call + " inside its bundle";

    if (const char* chosen = std::getenv(chosenCallVariable)) {
        if (chosen == call) {
            body();
            std::cout << ranBody << '\n';
        }
        // A child leaves here at each call, chosen or not, so it does not start further processes.
        return;
    }

    // The variable is set in a copy of the environment, so this process does not take itself for a
    // child at its next call. g_environ_setenv may move the list, so only the returned pointer is
    // used.
    char** environment = g_environ_setenv(g_get_environ(), chosenCallVariable, call.c_str(), TRUE);
    const platform::ScopeExit freeEnvironment([&] { g_strfreev(environment); });
    const fs::path program = install(fs::read_symlink("/proc/self/exe"), path());
    const Outcome outcome = spawn({program, "--gtest_filter=" + currentTestName()}, environment);
    // Both checks are needed. A failed expectation in the body still lets the line be printed but
    // changes the exit code, while a child that never reached the body can exit with 0 but prints
    // no line.
    EXPECT_TRUE(outcome.exitCode == 0 && outcome.output.find(ranBody) != std::string::npos)
        << "Call " << call << " failed inside its bundle:\n"
        << outcome.output << outcome.errors;
}

} // namespace support

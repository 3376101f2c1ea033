/*
 * Runs programs for a test and examines them when it ends. TearDown photographs the display, ends
 * the programs one by one, searches their output for toolkit warnings, and writes the evidence to
 * files if anything failed. startSessionBus changes this process's own environment, so it must
 * come before the programs that are to use the bus.
 */
#include "tests/e2e/support/EndToEndTest.hpp"

#include "platform/Foundation/NSBundle.hpp"

#include <fstream>
#include <regex>

namespace support {
namespace {

/// Unlike a desktop's bus, it starts no services.
constexpr std::string_view busConfiguration = R"(<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

void expectNoToolkitWarning(const std::string& output) {
    // The dot does not match a line break, so the reported text stops at the end of the warning's
    // line. The first match is enough to fail the test.
    const std::regex warning(R"(\b(Gtk|Gdk|Gsk|GLib|GLib-GObject|GLib-GIO|Pango|GdkPixbuf)-(WARNING|CRITICAL) .*)");
    if (std::smatch match; std::regex_search(output, match, warning)) {
        ADD_FAILURE() << match.str();
    }
}

} // namespace

ChildProcess& EndToEndTest::start(const Command& command, const Environment& environment) {
    // A list keeps its elements in place, so references from earlier calls stay valid as programs
    // are added.
    return processes_.emplace_front(command, environment);
}

ChildProcess& EndToEndTest::launch(const Command& command, const Environment& environment) {
    ChildProcess& host = start(command, environment);
    // Any shown window satisfies this wait, including one from a program started earlier.
    display.waitForWindow();
    return host;
}

void EndToEndTest::startSessionBus() {
    const TemporaryFolder folder;
    const std::string configuration = folder.write("bus.conf", busConfiguration);
    ChildProcess& bus = start({"dbus-daemon", "--nofork", "--print-address", "--config-file", configuration});
    // The daemon has read its configuration by the time it prints an address. The search consumes
    // "unix:", which is therefore put back in front below.
    const std::optional<std::string> address = bus.lineAfter("unix:");
    if (!address) {
        throw std::runtime_error("The session bus did not start: " + bus.output());
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:" + *address).c_str(), 1);
}

void EndToEndTest::TearDown() {
    // Taken first, because the windows vanish with their programs.
    const Screenshot lastSeen = display.screenshot();
    for (ChildProcess& process : processes_) {
        process.end();
        expectNoToolkitWarning(process.output());
    }
    // Comes after the loop, so that a warning found there also leaves evidence.
    if (HasFailure()) {
        keepEvidence(lastSeen);
    }
}

void EndToEndTest::keepEvidence(const Screenshot& screenshot) const {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    // Names of parameterised tests contain slashes, which would otherwise act as folders:
    // "A/B.C/0" becomes "A-B.C-0".
    std::ranges::replace(name, '/', '-');
    const std::filesystem::path folder = platform::NSBundle::main().bundlePath() / "failures";
    std::filesystem::create_directories(folder);

    std::ofstream log(folder / (name + ".log"));
    for (const ChildProcess& process : processes_) {
        log << "==== Process " << process.id() << '\n' << process.output();
    }
    screenshot.savePNG(folder / (name + ".png"));
    std::cout << "Output and screenshot: " << (folder / name).native() << ".log and .png\n";
}

} // namespace support

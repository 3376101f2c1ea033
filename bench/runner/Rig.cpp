/*
 * Prepares what both measured programs run on and steers the card on the display. The constructor
 * serves the page and points the framework copy at it, and `launch` starts either program with the
 * resulting environment. The card is moved by sending a script to the page and then watching one
 * point of the display for the expected colour. The order matters: the page is shown, then
 * minimised, and only then can a drag find the card at its first place.
 */
#include "bench/runner/Rig.hpp"

#include <cmath>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;
using platform::CGPoint;
using platform::UIColor;

constexpr CGPoint minimizedCard{52, 764};
// This one point tells the two states apart: it has the page's colour under the maximised card and
// is white once the card is minimised.
constexpr CGPoint pageMargin{30, 422};
constexpr UIColor pageColor{0xEE / 255.0, 0xF2 / 255.0, 1, 1};

} // namespace

Rig::Rig() : server_({.folder = PAGE_FOLDER}) {
    const std::filesystem::path library = SDK_LIBRARY;
    // `copy_file` throws if the target exists, so the copied folder must not hold a library of
    // this name yet.
    std::filesystem::copy_file(library, framework_.folder() / library.filename());
    framework_.setContent("localhost:" + std::to_string(server_.port()), "/index.html");
}

// The bare program gets the page's address as an argument, while the SDK's was set in the
// constructor. All launches of one rig share the folders in `home_`, so what one run stores there
// is still present in the next.
Subject Rig::launch(Side side) const {
    const std::string url = "https://localhost:" + std::to_string(server_.port()) + "/index.html";
    return {side == Side::sdk ? support::Command{HOST_PROGRAM} : support::Command{BARE_PROGRAM, url},
            {
                {"BENCH_CERTIFICATE", server_.certificatePEM()},
                {"LD_LIBRARY_PATH", framework_.folder()},
                {"XDG_CACHE_HOME", home_.path() / "cache"},
                {"XDG_CONFIG_HOME", home_.path() / "config"},
                {"XDG_DATA_HOME", home_.path() / "data"},
            }};
}

void Rig::showPage(Subject& subject) {
    letSettle();
    subject.ask("run send('presentUI', { mode: 'maximized' });");
    waitFor(pageColor);
}

void Rig::minimize(Subject& subject) {
    subject.ask("run send('minimize');");
    waitFor(UIColor::white());
}

void Rig::waitFor(UIColor color) {
    if (const auto isShown = display_.shows(color, pageMargin); !isShown) {
        throw std::runtime_error(isShown.message());
    }
    // A single point can already match while the card is still moving, hence the further wait.
    letSettle();
}

// Progress rises from 0 to 1 and falls back to 0, so the pointer ends where it began. Of 200
// steps, step 50 has progress 0.5 and lies at (192, 444), and step 100 turns round at (332, 124).
// `seconds` must be above zero, as the step count is a divisor.
support::ChildProcess Rig::startDragging(double seconds) const {
    constexpr double reportInterval = 0.008;
    constexpr CGPoint reach{280, -640};
    const int steps = static_cast<int>(std::ceil(seconds / reportInterval));

    support::Command command{"xdotool"};
    for (int step = 0; step <= steps; ++step) {
        const double progress = 1 - std::abs(2.0 * step / steps - 1);
        command.insert(command.end(), {"mousemove", std::to_string(std::lround(minimizedCard.x + progress * reach.x)),
                                       std::to_string(std::lround(minimizedCard.y + progress * reach.y)), "sleep",
                                       std::to_string(reportInterval)});
        // The button goes down only once the pointer has reached the card, or the press would land
        // elsewhere.
        if (step == 0) {
            command.insert(command.end(), {"mousedown", "1"});
        }
    }
    command.insert(command.end(), {"mouseup", "1"});
    return support::ChildProcess(command);
}

void letSettle() {
    std::this_thread::sleep_for(800ms);
}

} // namespace bench

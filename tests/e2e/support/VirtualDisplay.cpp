/*
 * Starts an X server as a child process, points this process's environment at it and then acts as
 * its user. Pointer and keyboard input goes through an xdotool process for each action, while
 * window requests and pixel reads go through the X connection. Both waitForWindow and shows poll
 * until the display reaches the wanted state or the deadline passes.
 */
#include "tests/e2e/support/VirtualDisplay.hpp"

#include "platform/Runtime/Immortal.hpp"
#include "tests/support/Waiting.hpp"

#include <cmath>
#include <cstdlib>

namespace support {

using platform::CGPoint;

namespace {

// Both the width and the height, in the server's command as well as in screenshot.
constexpr int displayExtent = 1024;

/// The server chooses a free display and prints its number.
Command serverCommand() {
    const std::string extent = std::to_string(displayExtent);
    // exec puts the server in the shell's place, so that the child's id is the server's and
    // signals reach it. The number goes to standard output; error output is dropped to keep the
    // first line clear of messages.
    return {"sh", "-c", "exec Xvfb -displayfd 1 -nolisten tcp -screen 0 " + extent + "x" + extent + "x24 2>/dev/null"};
}

/// Waits for the server, points the environment at it, and answers the display's name.
std::string adopt(ChildProcess& server) {
    // The empty text matches at once, so this waits for the first full line. A line "5" leads to
    // the display ":5".
    const std::optional<std::string> number = server.lineAfter("");
    if (!number) {
        throw std::runtime_error("Xvfb did not start");
    }
    const Environment environment{
        {"DISPLAY", ":" + *number},      {"GDK_BACKEND", "x11"},   {"GDK_SCALE", "1"},
        {"GSK_RENDERER", "cairo"},       {"GTK_A11Y", "none"},     {"GTK_THEME", "Default"},
        {"GSETTINGS_BACKEND", "memory"}, {"GIO_USE_VFS", "local"}, {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
    };
    for (const auto& [name, value] : environment) {
        // Set in this process, because children start from its environment and the connection is
        // opened after this.
        setenv(name.c_str(), value.c_str(), 1);
    }
    return environment.at("DISPLAY");
}

void xdotool(Command arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    // Waiting for the exit keeps actions in order. A tool still running at the deadline has no
    // status, which also differs from 0 and throws.
    if (ChildProcess tool(arguments); tool.waitForExit() != 0) {
        throw std::runtime_error("xdotool failed: " + tool.output());
    }
}

// Gives the tool whole pixels: 10.5 becomes "11".
std::string whole(double coordinate) {
    return std::to_string(std::lround(coordinate));
}

} // namespace

// The members' order matters: the server must start before adopt reads its number, and the
// connection is closed before the server is ended.
VirtualDisplay::VirtualDisplay() : server_(serverCommand()), connection_(adopt(server_)) {}

VirtualDisplay& VirtualDisplay::forThisProcess() {
    static platform::Immortal<VirtualDisplay> display;
    return *display;
}

void VirtualDisplay::waitForWindow() {
    if (!waitUntil([this] { return hasWindow(); })) {
        throw std::runtime_error("No window appeared");
    }
    // No window manager runs here to hand out the focus, and typed keys go to the window that has
    // it.
    setWindowFocused(true);
}

bool VirtualDisplay::hasWindow() const {
    return connection_.hasWindow();
}

std::string VirtualDisplay::windowTitle() const {
    return connection_.windowTitle();
}

platform::CGSize VirtualDisplay::windowSize() const {
    return connection_.windowSize();
}

void VirtualDisplay::resizeWindow(platform::CGSize size) {
    connection_.resizeWindow(size);
}

void VirtualDisplay::setWindowFocused(bool focused) {
    connection_.setWindowFocused(focused);
}

void VirtualDisplay::closeWindow() {
    connection_.closeWindow();
}

void VirtualDisplay::movePointer(CGPoint point) {
    xdotool({"mousemove", whole(point.x), whole(point.y)});
}

// The button stays down until release is called.
void VirtualDisplay::press(CGPoint point) {
    xdotool({"mousemove", whole(point.x), whole(point.y), "mousedown", "1"});
}

void VirtualDisplay::release() {
    xdotool({"mouseup", "1"});
}

void VirtualDisplay::click(CGPoint point) {
    xdotool({"mousemove", whole(point.x), whole(point.y), "mousedown", "1", "mouseup", "1"});
}

void VirtualDisplay::drag(CGPoint from, CGPoint to) {
    // The pointer travels in stages instead of one jump. From 0 to 60 it visits 10, 20, 30, 40, 50
    // and 60; the last step lands exactly on the target, before the button goes up.
    constexpr int steps = 6;
    press(from);
    for (int step = 1; step <= steps; ++step) {
        const double progress = static_cast<double>(step) / steps;
        movePointer({std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)});
    }
    release();
}

void VirtualDisplay::scroll(CGPoint point, int notches) {
    movePointer(point);
    // X reports the wheel as buttons, 4 for up and 5 for down. Minus three notches click button 4
    // three times.
    xdotool({"click", "--delay", "10", "--repeat", std::to_string(std::abs(notches)), notches > 0 ? "5" : "4"});
}

void VirtualDisplay::type(const std::string& text) {
    // The two dashes end the options, so that text starting with a dash is typed and not parsed.
    xdotool({"type", "--", text});
}

void VirtualDisplay::pressKey(const std::string& key) {
    xdotool({"key", key});
}

Screenshot VirtualDisplay::screenshot() const {
    return connection_.screenshot({0, 0, displayExtent, displayExtent});
}

testing::AssertionResult VirtualDisplay::shows(platform::UIColor color, CGPoint point,
                                               platform::TimeInterval deadline) {
    // Kept outside the condition, so that the failure message can name the colour seen last.
    platform::UIColor shown;
    const auto isShown = [&] {
        // Copies just the one pixel, which is then at the origin of its own small picture.
        shown = connection_.screenshot({point, {1, 1}}).colorAt({});
        return looksLike(shown, color);
    };
    if (waitUntil(isShown, deadline)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "The pixel at " << platform::NSStringFromCGPoint(point) << " is "
                                       << hexString(shown) << ", not " << hexString(color);
}

} // namespace support

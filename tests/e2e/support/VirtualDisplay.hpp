#pragma once

#include "tests/e2e/support/ChildProcess.hpp"
#include "tests/e2e/support/XConnection.hpp"

namespace support {

/// An X server of the test's own, with the test as its user and its window manager.
///
/// Making one points the process's environment at it, for the test and its children alike: no session bus, no
/// accessibility bus and the software renderer. A host's window opens at the display's origin, so that the points here
/// are the host's screen coordinates. What cannot be done throws. All waits run the main loop.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// For a test that uses GTK in its own process: call it before `gtk_init`. The display lasts as long as the
    /// process does, because GTK cannot outlive it.
    static VirtualDisplay& forThisProcess();

    // The host's window

    /// Waits until a window is shown, and gives it the keyboard focus.
    void waitForWindow();
    bool hasWindow() const;
    std::string windowTitle() const;
    platform::CGSize windowSize() const;
    void resizeWindow(platform::CGSize size);
    /// As a switch to another application and back does.
    void setWindowFocused(bool focused);
    /// As the close button of its frame does.
    void closeWindow();

    // Input

    void movePointer(platform::CGPoint point);
    void press(platform::CGPoint point);
    void release();
    void click(platform::CGPoint point);
    void drag(platform::CGPoint from, platform::CGPoint to);
    /// Turns the wheel; a positive number of notches scrolls down.
    void scroll(platform::CGPoint point, int notches);
    void type(const std::string& text);
    /// By its xdotool name, such as "Return" or "ctrl+a".
    void pressKey(const std::string& key);

    // What is shown

    Screenshot screenshot() const;

    /// Waits until the pixel has the colour.
    [[nodiscard]] testing::AssertionResult shows(platform::UIColor color, platform::CGPoint point,
                                                 platform::TimeInterval deadline = 60);

private:
    ChildProcess server_;
    XConnection connection_;
};

} // namespace support

/*
 * Does a window manager's work through Xlib: it finds the host's window, reads its title and size,
 * asks for changes and copies pixels from the screen. The window is looked up afresh for each
 * operation, so one that was replaced is not addressed by an old id. Requests that change
 * something end with XSync, which waits until the server has processed them, though the program
 * may still have to react.
 */
#include "tests/e2e/support/XConnection.hpp"

#include "platform/Runtime/detail/GLibOwners.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <span>

namespace support {
namespace {

using platform::Owned;

// XDestroyImage is a macro and cannot be passed as the deleter itself.
void destroyImage(XImage* image) {
    XDestroyImage(image);
}

/// All zero for a window that has gone.
XWindowAttributes attributesOf(Display* display, Window window) {
    // The zeros matter: a failed request leaves them in place, and a map state of zero means
    // unmapped, so findWindow passes over the window.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    return attributes;
}

// The error handler applies to the whole process, not to one display.
Display* connectTo(const std::string& displayName) {
    // A window may vanish between two requests, for which Xlib would end the process.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) {
        throw std::runtime_error("Cannot connect to the display " + displayName);
    }
    return display;
}

} // namespace

XConnection::XConnection(const std::string& displayName) : display_(connectTo(displayName), XCloseDisplay) {}

bool XConnection::hasWindow() const {
    return findWindow() != None;
}

std::string XConnection::windowTitle() const {
    XTextProperty title{};
    // Without this property the value stays null with no items, and the title is empty.
    XGetTextProperty(display_.get(), window(), &title, XInternAtom(display_.get(), "_NET_WM_NAME", False));
    // Frees Xlib's buffer on return, after the text has been copied into the result.
    const Owned<unsigned char, XFree> bytes(title.value);
    return {title.value, title.value + title.nitems};
}

platform::CGSize XConnection::windowSize() const {
    const XWindowAttributes attributes = attributesOf(display_.get(), window());
    return {static_cast<double>(attributes.width), static_cast<double>(attributes.height)};
}

void XConnection::resizeWindow(platform::CGSize size) {
    // Fractions of a pixel are cut off.
    XResizeWindow(display_.get(), window(), static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
    XSync(display_.get(), False);
}

void XConnection::setWindowFocused(bool focused) {
    // With no focus window the server discards keystrokes. The window is looked up only to give
    // focus, so taking it away works with none shown.
    XSetInputFocus(display_.get(), focused ? window() : None, RevertToNone, CurrentTime);
    XSync(display_.get(), False);
}

// Asks the program to close its window, as the protocol for window managers provides, and does not
// destroy it. The program decides what follows.
void XConnection::closeWindow() {
    Display* display = display_.get();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window();
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // The data counts as 32-bit items, which Xlib takes from an array of long.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With an empty event mask the message goes to the client that created the window.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

Screenshot XConnection::screenshot(const platform::CGRect& area) const {
    Display* display = display_.get();
    const auto width = static_cast<int>(area.width());
    const auto height = static_cast<int>(area.height());
    // The root window's image includes the windows on top of it. An area that reaches beyond the
    // display makes the request fail, which ends in the exception below.
    const Owned<XImage, destroyImage> image(XGetImage(display, XDefaultRootWindow(display),
                                                      static_cast<int>(area.minX()), static_cast<int>(area.minY()),
                                                      width, height, AllPlanes, ZPixmap));
    if (!image) {
        throw std::runtime_error("Cannot read the display's pixels");
    }
    std::vector<std::uint8_t> pixels(std::size_t{3} * width * height);
    std::uint8_t* next = pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // XGetPixel deals with byte order and row padding. At the server's depth of 24, a
            // value of 0x336699 gives the bytes 33, 66 and 99.
            const unsigned long rgb = XGetPixel(image.get(), x, y);
            *next++ = rgb >> 16 & 0xFF;
            *next++ = rgb >> 8 & 0xFF;
            *next++ = rgb & 0xFF;
        }
    }
    return {width, height, std::move(pixels)};
}

XConnection::WindowId XConnection::findWindow() const {
    Display* display = display_.get();
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    // Without a window manager, nothing puts a frame around the host's window, so it is a direct
    // child of the root. The list runs from the bottom of the stack to the top, and the lowest
    // match wins.
    XQueryTree(display, XDefaultRootWindow(display), &root, &parent, &children, &count);
    const Owned<Window, XFree> owner(children);
    // A failed query leaves a null pointer and a count of zero, so the loop does not run.
    for (const Window child : std::span(children, count)) {
        const XWindowAttributes attributes = attributesOf(display, child);
        // Menus and tooltips usually bypass the window manager through override_redirect, and
        // InputOnly windows have no pixels. Neither counts as the host's window.
        if (attributes.map_state == IsViewable && attributes.c_class == InputOutput && !attributes.override_redirect) {
            return child;
        }
    }
    return None;
}

XConnection::WindowId XConnection::window() const {
    const WindowId window = findWindow();
    if (window == None) {
        throw std::runtime_error("No window is shown");
    }
    return window;
}

} // namespace support

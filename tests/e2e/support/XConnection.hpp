#pragma once

#include "tests/e2e/support/Screenshot.hpp"

#include <memory>

struct _XDisplay; // NOLINT(bugprone-reserved-identifier)

namespace support {

/// What a window manager would do on an X server, and reading its pixels. It keeps Xlib's macros out of the tests.
/// The operations on the window throw when none is shown.
class XConnection {
public:
    explicit XConnection(const std::string& displayName);

    bool hasWindow() const;
    std::string windowTitle() const;
    platform::CGSize windowSize() const;
    void resizeWindow(platform::CGSize size);
    void setWindowFocused(bool focused);
    void closeWindow();

    Screenshot screenshot(const platform::CGRect& area) const;

private:
    using WindowId = unsigned long;

    /// Zero when none is shown.
    WindowId findWindow() const;
    WindowId window() const;

    std::shared_ptr<_XDisplay> display_;
};

} // namespace support

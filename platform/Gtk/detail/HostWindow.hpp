#pragma once

#include "platform/Dispatch/Timer.hpp"
#include "platform/Gtk/detail/MainLoopSource.hpp"
#include "platform/Gtk/detail/SignalConnection.hpp"
#include "platform/UI/LifeCycle.hpp"

#include <gtk/gtk.h>

namespace platform {

/// The desktop window around the stage. It takes the host through its life, and keeps the application running until
/// the user closes it or the process is told to end.
class HostWindow {
public:
    HostWindow(GtkApplication* application, const std::string& title, HostDelegates delegates);
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    ~HostWindow();

    /// The first call launches the host with the links; later ones raise the window and hand the links over.
    /// False when the window has been closed.
    bool show(const std::vector<URL>& links);

private:
    enum class State { unlaunched, open, closed };

    void focusDidChange();
    void close();

    OwnedObject<GtkWindow> window_;
    LifeCycle lifeCycle_;
    State state_ = State::unlaunched;
    Timer gracePeriod_;
    std::vector<SignalConnection> connections_;
    std::vector<MainLoopSource> endSignals_;
};

} // namespace platform

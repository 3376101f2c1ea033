#include "platform/Gtk/detail/HostWindow.hpp"

#include "platform/Gtk/detail/StageWidget.hpp"
#include "platform/Web/WKWebView.hpp"

#include <glib-unix.h>

#include <csignal>

namespace platform {
namespace {

constexpr int smallestExtent = 240;

/// How long a host in the background may go on, so that a page's answer to a request to save still arrives.
constexpr TimeInterval backgroundTime = 1;

} // namespace

HostWindow::HostWindow(GtkApplication* application, const std::string& title, HostDelegates delegates)
    : window_(retainObject(GTK_WINDOW(gtk_window_new()))), lifeCycle_(std::move(delegates)) {
    GtkWindow* window = window_.get();
    GtkWidget* stage = StageWidget::main().widget();
    gtk_widget_set_size_request(stage, smallestExtent, smallestExtent);
    gtk_window_set_child(window, stage);
    gtk_window_set_title(window, title.c_str());
    gtk_window_set_application(window, application);

    connections_.emplace_back(window, "notify::is-active", [this](GParamSpec*) { focusDidChange(); });
    connections_.emplace_back(window, "close-request", [this]() -> gboolean {
        close();
        return GDK_EVENT_STOP;
    });
    for (const int signal : {SIGINT, SIGTERM}) {
        endSignals_.emplace_back(g_unix_signal_source_new(signal), [this] { close(); });
    }
}

HostWindow::~HostWindow() {
    connections_.clear();
    gtk_window_destroy(window_.get());
}

bool HostWindow::show(const std::vector<URL>& links) {
    if (state_ == State::closed) {
        return false;
    }
    gtk_window_present(window_.get());
    if (std::exchange(state_, State::open) == State::unlaunched) {
        StageWidget::main().requestFrame();
        lifeCycle_.launch(links);
        // A display without a window manager never hands out the focus, so the scene does not wait for it.
        lifeCycle_.activate();
    } else {
        for (const URL& link : links) {
            lifeCycle_.open(link);
        }
    }
    return true;
}

void HostWindow::focusDidChange() {
    if (state_ != State::open) {
        return;
    }
    if (gtk_window_is_active(window_.get())) {
        lifeCycle_.activate();
    } else {
        lifeCycle_.deactivate();
    }
}

void HostWindow::close() {
    if (std::exchange(state_, State::closed) == State::closed) {
        return;
    }
    // Urgent, so that a page that floods the bridge cannot hold the end back.
    gracePeriod_ = Timer(
        backgroundTime,
        [this] {
            // What the pages have sent is not left behind for the last answer's sake.
            WKWebView::deliverAllMessagesTaken();
            g_application_quit(G_APPLICATION(gtk_window_get_application(window_.get())));
            lifeCycle_.disconnect();
        },
        Timer::Priority::urgent);
    gtk_widget_set_visible(GTK_WIDGET(window_.get()), FALSE);
    lifeCycle_.enterBackground();
}

} // namespace platform

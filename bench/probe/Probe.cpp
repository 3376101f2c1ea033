/*
 * Takes commands from a pipe on the GTK main loop, carries each out and prints one number for it.
 * A measurement sends a script to the page, then turns the same main loop from inside the command
 * until a callback has changed what it waits for: a click count, a timer's flag or a queue of
 * frame times. These are shared without a lock, so the callbacks must run on the main loop's
 * thread.
 */
#include "bench/probe/Probe.hpp"

#include "bench/probe/Statistics.hpp"

#include <gtk/gtk.h>

#include <cstdio>
#include <sstream>
#include <utility>

namespace bench {
namespace {

void answer(double value) {
    // Without the flush, a number written to a pipe would stay in the buffer while its reader
    // waits for it.
    std::printf("answer %.9f\n", value);
    std::fflush(stdout);
}

// Each turn sleeps until a source is ready, so the condition must change through a callback of the
// default context.
void runLoopUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        g_main_context_iteration(nullptr, TRUE);
    }
}

void runLoopFor(double seconds) {
    bool isOver = false;
    const auto end = [](void* flag) { *static_cast<bool*>(flag) = true; };
    // The flag can live on the stack because the function returns only after this one-shot timer
    // has fired.
    g_timeout_add_once(static_cast<guint>(seconds * 1000), end, &isOver);
    runLoopUntil([&] { return isOver; });
}

GdkSurface* windowSurface() {
    g_autoptr(GObject) window = g_list_model_get_object(gtk_window_get_toplevels(), 0);
    return gtk_native_get_surface(GTK_NATIVE(window));
}

double refreshRate() {
    gint64 interval = 0;
    gdk_frame_clock_get_refresh_info(gdk_surface_get_frame_clock(windowSurface()), 0, &interval, nullptr);
    // The interval is in microseconds: 16,667 gives about 60 frames a second.
    return G_USEC_PER_SEC / static_cast<double>(interval);
}

template <class Word>
Word next(std::istream& command) {
    Word word{};
    command >> word;
    return word;
}

std::string rest(std::istream& command) {
    std::string text;
    // For "frames 5 " nothing is left after the blanks, so the text stays empty and no script is
    // sent.
    std::getline(command >> std::ws, text);
    return text;
}

} // namespace

Probe::Probe(std::function<void(const std::string&)> evaluate) : evaluate_(std::move(evaluate)) {}

std::string Probe::certificate() {
    const char* pem = g_getenv("BENCH_CERTIFICATE");
    return pem != nullptr ? pem : "";
}

void Probe::pageDidStart() {
    // The time is taken before the pipe is opened, since opening a named pipe can wait for its
    // writer.
    answer(now());
    const auto read = [](GIOChannel* pipe, GIOCondition, void* probe) -> gboolean {
        g_autofree char* line = nullptr;
        if (g_io_channel_read_line(pipe, &line, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
            return G_SOURCE_REMOVE;
        }
        std::istringstream command(line);
        answer(static_cast<Probe*>(probe)->perform(command));
        return G_SOURCE_CONTINUE;
    };
    g_autoptr(GIOChannel) pipe = g_io_channel_new_file(g_getenv("BENCH_COMMANDS"), "r", nullptr);
    // The watch keeps its own reference to the channel. GLib does not dispatch a source again
    // while its callback runs, so the next command waits even though the current one turns the
    // loop.
    g_io_add_watch(pipe, G_IO_IN, read, this);
}

double Probe::perform(std::istream& command) {
    const auto verb = next<std::string>(command);
    if (verb == "trips") {
        return medianRoundTrip(next<int>(command));
    }
    if (verb == "frames") {
        // Read in a statement of its own, because the order in which arguments are evaluated is
        // unspecified.
        const auto seconds = next<double>(command);
        return framesDrawn(seconds, rest(command));
    }
    if (verb == "rate") {
        return refreshRate();
    }
    if (verb == "click") {
        return nextHostClick();
    }
    if (verb == "rounds") {
        playRounds(next<int>(command));
    } else if (verb == "run") {
        evaluate_(rest(command));
    } else {
        g_error("Unknown command: %s", verb.c_str());
    }
    return 0;
}

double Probe::roundTrip() {
    const int clicksBefore = clicks_;
    const double start = now();
    evaluate_("clickOffering();");
    runLoopUntil([&] { return clicks_ > clicksBefore; });
    return now() - start;
}

double Probe::medianRoundTrip(int count) {
    Samples times(count);
    std::ranges::generate(times, [this] { return roundTrip(); });
    return median(std::move(times));
}

int Probe::framesDrawn(double seconds, const std::string& script) {
    Samples times;
    // An emission hook, because the window's own handler ends the signal before any other hears it.
    const auto hook = [](GSignalInvocationHint*, guint, const GValue*, void* data) -> gboolean {
        static_cast<Samples*>(data)->push_back(now());
        return TRUE;
    };
    const guint render = g_signal_lookup("render", GDK_TYPE_SURFACE);
    const gulong id = g_signal_add_emission_hook(render, 0, hook, &times, nullptr);

    const double end = now() + seconds;
    if (!script.empty()) {
        evaluate_(script);
    }
    runLoopFor(seconds);
    // The hook writes to `times` on this stack frame, so it must go before the return.
    g_signal_remove_emission_hook(render, id);
    // The timer may fire late; frames from `end` onwards are left out.
    return static_cast<int>(std::ranges::count_if(times, [&](double time) { return time < end; }));
}

void Probe::hostWasClicked() {
    ++unansweredPresses_;
    if (renderHook_ != 0) {
        return;
    }
    const auto hook = [](GSignalInvocationHint*, guint, const GValue*, void* data) -> gboolean {
        auto& probe = *static_cast<Probe*>(data);
        // Two presses before one frame queue its time twice; a frame without a new press queues
        // nothing.
        probe.hostClicks_.insert(probe.hostClicks_.end(), std::exchange(probe.unansweredPresses_, 0), now());
        return TRUE;
    };
    renderHook_ = g_signal_add_emission_hook(g_signal_lookup("render", GDK_TYPE_SURFACE), 0, hook, this, nullptr);
}

double Probe::nextHostClick() {
    runLoopUntil([this] { return !hostClicks_.empty(); });
    const double time = hostClicks_.front();
    hostClicks_.pop_front();
    return time;
}

/// Most rounds go on after a frame or so, which interrupts the animations. Some let them end.
void Probe::playRounds(int count) {
    constexpr int roundsPerCompleteOne = 50;
    for (int round = 1; round <= count; ++round) {
        // Of 100 rounds, the 50th and the 100th pause for 0.5 s, the others for 20 ms.
        const double pause = round % roundsPerCompleteOne == 0 ? 0.5 : 0.02;
        evaluate_("send('maximize');");
        runLoopFor(pause);
        // Waiting for the event keeps the rounds from running ahead of the page.
        roundTrip();
        evaluate_("send('minimize');");
        runLoopFor(pause);
    }
}

} // namespace bench

#include "bench/runner/Storms.hpp"

#include "bench/probe/Statistics.hpp"

#include <cstdio>
#include <thread>

namespace bench {
namespace {

using platform::CGPoint;

/// Beside the card, whether it is minimised or maximised.
constexpr CGPoint besideTheCard{195, 10};

/// Sends a click to the display, and answers when.
double click() {
    const double sent = now();
    support::ChildProcess pointer(
        {"xdotool", "mousemove", std::to_string(besideTheCard.x), std::to_string(besideTheCard.y), "click", "1"});
    if (pointer.waitForExit() != 0) {
        throw std::runtime_error("The click failed: " + pointer.output());
    }
    return sent;
}

/// The latency of the oldest click whose answer has not been asked for yet, which was sent then.
double latencyOf(Subject& host, double sent) {
    return host.ask("click") - sent;
}

double reportMilliseconds(const std::string& label, const Samples& samples) {
    const double middle = median(samples);
    const auto [least, most] = std::ranges::minmax(samples);
    std::fprintf(stderr, "  %-22s %8.1f ms (median of %zu, %.1f to %.1f)\n", label.c_str(), middle * 1e3,
                 samples.size(), least * 1e3, most * 1e3);
    return middle;
}

void showMinimizedCard(Rig& rig, Subject& host) {
    rig.showPage(host);
    rig.minimize(host);
}

} // namespace

double measureToggleStorm(Rig& rig) {
    constexpr int runs = 5;
    Subject host = rig.launch(Side::sdk);
    showMinimizedCard(rig, host);
    const auto latencyAfter = [&](int events) {
        Samples latencies;
        for (int run = 0; run < runs; ++run) {
            // The click goes out as the page starts the burst, and meets the events on their way.
            host.ask("run toggleStorm(" + std::to_string(events) + ");");
            latencies.push_back(latencyOf(host, click()));
            // An even number of events ends on the minimised card.
            rig.minimize(host);
        }
        return reportMilliseconds("after " + std::to_string(events) + " events", latencies);
    };
    const double few = latencyAfter(2000);
    return latencyAfter(8000) / few;
}

double measureLogFlood(Rig& rig) {
    constexpr int seconds = 10;
    Subject host = rig.launch(Side::sdk);
    showMinimizedCard(rig, host);
    const double start = now();
    host.ask("run logFlood(" + std::to_string(seconds) + ");");
    // One click a second while the flood lasts, each sent whether or not the one before it has been handled.
    std::vector<double> sent;
    for (int second = 1; second < seconds; ++second) {
        std::this_thread::sleep_for(std::chrono::duration<double>(start + second - now()));
        sent.push_back(click());
    }
    Samples latencies;
    for (const double time : sent) {
        latencies.push_back(latencyOf(host, time));
    }
    reportMilliseconds("clicks during the flood", latencies);
    letSettle();
    return std::ranges::max(latencies);
}

} // namespace bench

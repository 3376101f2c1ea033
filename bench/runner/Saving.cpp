#include "bench/runner/Saving.hpp"

#include "bench/probe/Statistics.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace bench {
namespace {

constexpr int runs = 7;
constexpr double dragTime = 1;
/// Counting starts when the drag and the saves are under way, and ends before either does.
constexpr double margin = 0.3;

/// While the card is dragged and the script runs.
double framesWhileDragging(Rig& rig, Subject& host, const std::string& script) {
    support::ChildProcess pointer = rig.startDragging(dragTime + 2 * margin);
    host.ask("frames " + std::to_string(margin) + " " + script);
    const double drawn = host.ask("frames " + std::to_string(dragTime));
    if (pointer.waitForExit() != 0) {
        throw std::runtime_error("The drag failed: " + pointer.output());
    }
    // Also for the host to take the saves that wait.
    host.ask("run ;");
    letSettle();
    return drawn;
}

double report(const char* label, const Samples& frames) {
    const double frameTime = dragTime / median(frames);
    const auto [least, most] = std::ranges::minmax(frames);
    std::fprintf(stderr, "  %-22s %8.1f ms a frame (median of %zu, %.0f to %.0f frames)\n", label, frameTime * 1e3,
                 frames.size(), least, most);
    return frameTime;
}

/// The resident memory of the host while the page saves, sampled, and at rest before, in MiB.
std::pair<double, double> residentWhileSavingLarge(Rig& rig) {
    constexpr double savingTime = 20;
    constexpr double interval = 0.1;
    constexpr double mebibyte = 1024 * 1024;
    Subject host = rig.launch(Side::sdk);
    rig.showPage(host);
    letSettle();
    const double atRest = host.ownResidentMemory() / mebibyte;
    host.ask("run saveLarge(" + std::to_string(savingTime) + ", 20e6);");
    double most = atRest;
    const double end = now() + savingTime;
    while (now() < end) {
        std::this_thread::sleep_for(std::chrono::duration<double>(interval));
        most = std::max(most, host.ownResidentMemory() / mebibyte);
    }
    return {atRest, most};
}

} // namespace

double measureSavingMemory(Rig& rig) {
    constexpr int runs = 3;
    double growth = 0;
    for (int run = 1; run <= runs; ++run) {
        const auto [atRest, most] = residentWhileSavingLarge(rig);
        std::fprintf(stderr, "  run %d: %8.1f MiB at rest, %8.1f MiB at most while saving (%.2f)\n", run, atRest, most,
                     most / atRest);
        growth = std::max(growth, most / atRest);
    }
    return growth;
}

double measureSaving(Rig& rig) {
    const std::string saving = "saveRepeatedly(" + std::to_string(dragTime + 2 * margin) + ");";
    Subject host = rig.launch(Side::sdk);
    rig.showPage(host);
    rig.minimize(host);
    Samples atRest;
    Samples whileSaving;
    for (int run = 0; run < runs; ++run) {
        atRest.push_back(framesWhileDragging(rig, host, ""));
        whileSaving.push_back(framesWhileDragging(rig, host, saving));
    }
    const double base = report("at rest", atRest);
    return report("while saving", whileSaving) / base;
}

} // namespace bench

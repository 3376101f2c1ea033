/*
 * Measures the figures named on the command line, or all of them, on one shared rig, and compares
 * each with its limit. Names are resolved before the rig is built, so a misspelt one fails before
 * anything is measured. Each result is a line on standard output, and the exit status tells
 * whether all limits held. An exception ends the run and leaves the remaining figures unmeasured.
 */
#include "bench/runner/Figures.hpp"
#include "bench/runner/Saving.hpp"
#include "bench/runner/Storms.hpp"

#include <algorithm>
#include <cstdio>
#include <span>

namespace {

using namespace bench;

// The limit itself still passes. It is the highest value allowed unless `isLowerLimit` is set, and
// has the unit of whatever `measure` answers.
struct Figure {
    std::string_view name;
    double (*measure)(Rig&);
    double limit;
    bool isLowerLimit = false;
};

// Limits are ratios, except for the frames of `idle`, the bytes of `bindings` and the seconds of
// `flood`. With a limit of 0, a single frame at rest fails `idle`.
constexpr Figure figures[] = {
    {"start", measureStart, 1.10},
    {"bridge", measureBridge, 1.10},
    {"memory", measureMemory, 1.05},
    {.name = "frames", .measure = measureFrames, .limit = 0.95, .isLowerLimit = true},
    {"idle", measureIdle, 0},
    {"layout", measureLayout, 12},
    {"bindings", measureBindings, 536},
    {"lock", measureLock, 3},
    {"growth", measureGrowth, 1.02},
    {"toggles", measureToggleStorm, 5},
    {"flood", measureLogFlood, 1},
    {"saving", measureSaving, 2},
    {"snapshots", measureSavingMemory, 2.5},
};

/// All of them when none is named.
std::vector<Figure> figuresNamed(std::span<char*> names) {
    // Keeps the order of the arguments, and a name given twice is measured twice.
    std::vector<Figure> chosen;
    for (const std::string_view name : names) {
        const Figure* figure = std::ranges::find(figures, name, &Figure::name);
        if (figure == std::end(figures)) {
            throw std::runtime_error("There is no figure named " + std::string(name));
        }
        chosen.push_back(*figure);
    }
    return names.empty() ? std::vector(std::begin(figures), std::end(figures)) : chosen;
}

/// Prints the figure, and answers whether it keeps to its limit.
bool check(const Figure& figure, Rig& rig) {
    const std::string name(figure.name);
    const double value = figure.measure(rig);
    std::printf("%s %.4g %g\n", name.c_str(), value, figure.limit);
    // Sends the line out at once, even into a pipe, as the next figure may take long.
    std::fflush(stdout);
    const bool holds = figure.isLowerLimit ? value >= figure.limit : value <= figure.limit;
    if (!holds) {
        std::fprintf(stderr, "  %s misses its limit\n", name.c_str());
    }
    return holds;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<Figure> chosen = figuresNamed(std::span(argv, argc).subspan(1));
        Rig rig;
        bool allHold = true;
        for (const Figure& figure : chosen) {
            // `check` stands first because `&&` would otherwise skip the measuring after the first
            // miss.
            allHold = check(figure, rig) && allHold;
        }
        return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

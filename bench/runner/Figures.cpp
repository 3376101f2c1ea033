#include "bench/runner/Figures.hpp"

#include "bench/probe/Statistics.hpp"
#include "platform/Runtime/FunctionRef.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

struct Unit {
    const char* name;
    double size;
};

constexpr Unit milliseconds{"ms", 1e-3};
constexpr Unit microseconds{"µs", 1e-6};
constexpr Unit nanoseconds{"ns", 1e-9};
constexpr Unit mebibytes{"MiB", 1024 * 1024};
constexpr Unit frames{"frames", 1};
constexpr Unit bytes{"bytes", 1};

/// Answers the median.
double report(const std::string& label, const Samples& samples, Unit unit) {
    const double middle = median(samples);
    std::fprintf(stderr, "  %-22s %8.1f %s", label.c_str(), middle / unit.size, unit.name);
    if (samples.size() > 1) {
        const auto [least, most] = std::ranges::minmax(samples);
        std::fprintf(stderr, " (median of %zu, %.1f to %.1f)", samples.size(), least / unit.size, most / unit.size);
    }
    std::fputc('\n', stderr);
    return middle;
}

/// Answers the fastest. A benchmark does the same work on each run, so what makes one run slower than another is the
/// machine's other load; on a shared machine that load slows a pass that misses the cache far more than one that does
/// not, so that a median would compare two loads as well as two sizes. The fastest run is the one it disturbed least.
double reportFastest(const std::string& label, const Samples& samples, Unit unit) {
    const auto [least, most] = std::ranges::minmax(samples);
    std::fprintf(stderr, "  %-22s %8.1f %s (fastest of %zu, median %.1f, slowest %.1f)\n", label.c_str(),
                 least / unit.size, unit.name, samples.size(), median(samples) / unit.size, most / unit.size);
    return least;
}

/// Runs the two sides in turn, never both at once. The first run of each only fills the caches.
double compareSides(Rig& rig, int runs, Unit unit, platform::FunctionRef<double(Subject&)> measure) {
    std::map<Side, Samples> samples;
    for (int run = 0; run <= runs; ++run) {
        for (const Side side : {Side::bare, Side::sdk}) {
            Subject subject = rig.launch(side);
            if (const double sample = measure(subject); run > 0) {
                samples[side].push_back(sample);
            }
        }
    }
    const double bare = report("bare", samples[Side::bare], unit);
    return report("SDK", samples[Side::sdk], unit) / bare;
}

/// Runs the program in bench/micro with the options, and answers its runs.
nlohmann::json runBenchmarks(std::vector<std::string> options) {
    const support::TemporaryFolder folder;
    const std::string file = folder.path() / "results.json";
    options.insert(options.begin(), MICRO_PROGRAM);
    options.push_back("--benchmark_out=" + file);
    support::ChildProcess program(options);
    if (program.waitForExit(300) != 0) {
        throw std::runtime_error(program.output());
    }
    auto runs = nlohmann::json::parse(support::contentsOf(file)).at("benchmarks");
    for (const auto& run : runs) {
        if (run.contains("error_message")) {
            throw std::runtime_error(run.at("error_message").get<std::string>());
        }
    }
    return runs;
}

/// The ratio of two benchmarks of the program in bench/micro, which it runs in turn.
double compareBenchmarks(const std::string& measured, const std::string& yardstick, Unit unit) {
    std::map<std::string, Samples> samples;
    std::string filter = "--benchmark_filter=^(";
    filter.append(measured).append("|").append(yardstick).append(")$");
    for (const auto& run : runBenchmarks({filter, "--benchmark_repetitions=41", "--benchmark_min_time=0.05",
                                          "--benchmark_enable_random_interleaving=true"})) {
        samples[run.at("name")].push_back(run.at("real_time").get<double>() * nanoseconds.size);
    }
    const double base = reportFastest(yardstick, samples[yardstick], unit);
    return reportFastest(measured, samples[measured], unit) / base;
}

/// A counter of one run of a benchmark of the program in bench/micro.
double counterOf(const std::string& benchmark, const std::string& counter) {
    return runBenchmarks({"--benchmark_filter=^" + benchmark + "$", "--benchmark_min_time=0.05"})
        .at(0)
        .at(counter)
        .get<double>();
}

double framesDrawn(Subject& host, double seconds, const std::string& script = {}) {
    return host.ask("frames " + std::to_string(seconds) + " " + script);
}

double framesWhileDragging(Rig& rig, Subject& host, double seconds) {
    // Counting starts when the drag is under way, and ends before it does.
    constexpr double margin = 0.3;
    support::ChildProcess pointer = rig.startDragging(seconds + 2 * margin);
    framesDrawn(host, margin);
    const double drawn = framesDrawn(host, seconds);
    if (pointer.waitForExit() != 0) {
        throw std::runtime_error("The drag failed: " + pointer.output());
    }
    letSettle();
    return drawn;
}

double framesWhileFading(Subject& host, double seconds, const std::string& event) {
    const double drawn = framesDrawn(host, seconds, "send('" + event + "');");
    letSettle();
    return drawn;
}

} // namespace

double measureStart(Rig& rig) {
    return compareSides(rig, 21, milliseconds, [](const Subject& subject) {
        letSettle();
        return subject.startTime();
    });
}

double measureBridge(Rig& rig) {
    return compareSides(rig, 9, microseconds, [&](Subject& subject) {
        rig.showPage(subject);
        return subject.ask("trips 3000");
    });
}

double measureMemory(Rig& rig) {
    return compareSides(rig, 5, mebibytes, [&](Subject& subject) {
        rig.showPage(subject);
        return subject.memoryOfAllProcesses();
    });
}

double measureFrames(Rig& rig) {
    constexpr int runs = 7;
    constexpr double fadeTime = 0.4;
    constexpr double dragTime = 2 * fadeTime;

    Subject host = rig.launch(Side::sdk);
    rig.showPage(host);
    rig.minimize(host);
    Samples dragging;
    Samples maximizing;
    Samples minimizing;
    for (int run = 0; run < runs; ++run) {
        dragging.push_back(framesWhileDragging(rig, host, dragTime));
        maximizing.push_back(framesWhileFading(host, fadeTime, "maximize"));
        minimizing.push_back(framesWhileFading(host, fadeTime, "minimize"));
    }
    double drawn = report("0.8 s of dragging", dragging, frames);
    drawn += report("0.4 s of maximising", maximizing, frames);
    drawn += report("0.4 s of minimising", minimizing, frames);
    return drawn / report("offered in that time", {host.ask("rate") * (dragTime + 2 * fadeTime)}, frames);
}

double measureIdle(Rig& rig) {
    Subject host = rig.launch(Side::sdk);
    const auto watch = [&](const char* state) { return report(state, {framesDrawn(host, 5)}, frames); };
    letSettle();
    double drawn = watch("hidden");
    rig.showPage(host);
    drawn += watch("maximised");
    rig.minimize(host);
    return drawn + watch("minimised");
}

double measureLayout(Rig& /*rig*/) {
    double growth = 0;
    for (const std::string name : {"layOutRows", "solveGrid", "solveSqueeze", "removeRows"}) {
        growth = std::max(growth, compareBenchmarks(name + "/10000", name + "/1000", milliseconds));
    }
    return growth;
}

double measureBindings(Rig& /*rig*/) {
    report("a squeeze's view", {counterOf("activateSqueeze/10000", "bytesPerRow")}, bytes);
    return report("a grid's cell", {counterOf("activateGrid/10000", "bytesPerRow")}, bytes);
}

double measureLock(Rig& /*rig*/) {
    return compareBenchmarks("readBox", "readUnderSharedMutex", nanoseconds);
}

double measureGrowth(Rig& rig) {
    Subject host = rig.launch(Side::sdk);
    rig.showPage(host);
    const auto memoryAfter = [&](int rounds) {
        host.ask("rounds " + std::to_string(rounds));
        rig.minimize(host);
        return host.ownMemory();
    };
    const double early = report("after 100 rounds", {memoryAfter(100)}, mebibytes);
    return report("after 1,000 rounds", {memoryAfter(900)}, mebibytes) / early;
}

} // namespace bench

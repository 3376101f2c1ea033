#include "sdk/internal/Utilities/DataProtector/VDataProtector.hpp"

#include <benchmark/benchmark.h>

#include <shared_mutex>
#include <thread>

namespace {

/// The C and C++ libraries leave out atomic operations until a process has had a second thread, which every host has.
void startAThread(const benchmark::State&) {
    std::thread([] {}).join();
}

void readBox(benchmark::State& state) {
    const vosket::VDataProtector<int> box(1);
    for ([[maybe_unused]] const auto iteration : state) {
        benchmark::DoNotOptimize(box.v_read([](int value) { return value; }));
    }
}

void readUnderSharedMutex(benchmark::State& state) {
    std::shared_mutex mutex;
    int value = 1;
    benchmark::DoNotOptimize(value);
    for ([[maybe_unused]] const auto iteration : state) {
        const std::shared_lock lock(mutex);
        benchmark::DoNotOptimize(+value);
    }
}

BENCHMARK(readBox)->Setup(startAThread);
BENCHMARK(readUnderSharedMutex)->Setup(startAThread);

} // namespace

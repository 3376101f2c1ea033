#include "ColdCaches.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace bench {
namespace {

/// The size of the cache of the highest level that the first processor uses, as the kernel lists its caches; where it
/// lists none, that of a large one.
std::size_t lastLevelCacheSize() {
    std::size_t size = 32 << 20;
    int highestLevel = 0;
    for (int index = 0;; ++index) {
        const std::string folder = "/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(index) + "/";
        std::ifstream levelFile(folder + "level");
        std::ifstream sizeFile(folder + "size");
        int level = 0;
        std::size_t kibibytes = 0;
        if (!(levelFile >> level) || !(sizeFile >> kibibytes)) {
            return size;
        }
        if (level > highestLevel) {
            highestLevel = level;
            size = kibibytes << 10;
        }
    }
}

} // namespace

void evictCaches() {
    constexpr std::size_t cacheLine = 64;
    constexpr std::size_t timesTheCache = 8;
    static std::vector<std::uint8_t> buffer(timesTheCache * lastLevelCacheSize());
    for (std::size_t offset = 0; offset < buffer.size(); offset += cacheLine) {
        ++buffer[offset];
    }
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
}

} // namespace bench

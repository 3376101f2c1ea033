#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Samples = std::vector<double>;

/// In seconds, by a clock that all processes share.
inline double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double median(Samples samples) {
    std::ranges::sort(samples);
    return (samples.at((samples.size() - 1) / 2) + samples.at(samples.size() / 2)) / 2;
}

} // namespace bench

#pragma once

#include <random>

namespace vosket {

/// The calling thread's own. Not for secrets.
inline std::mt19937_64& defaultRandomGenerator() {
    thread_local std::mt19937_64 generator(std::random_device{}());
    return generator;
}

} // namespace vosket

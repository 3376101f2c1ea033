/*
 * Gives the logger tests their common set-up: an active logger without default destinations and a
 * destination that collects its lines in memory. A test attaches that destination with
 * `addMemory`, logs, and compares what `take` returns. If the destination has a queue,
 * `waitForQueue` has to come before `take`, because lines may still be pending.
 */
#pragma once

#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/Utilities/Logger/Destinations/QueuedDestination.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Settings.hpp"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

namespace vosket {

using Level = VLogger::Level;
using DestinationSettings = VLogger::BaseDestination::Settings;
using Lines = std::vector<std::string>;

/// Keeps the lines that it would write.
class MemoryDestination : public VLogger::QueuedDestination {
public:
    using QueuedDestination::QueuedDestination;

    void write(const std::string& message) override { lines_.lock()->push_back(message); }

    /// The lines since the last call.
    Lines take() { return lines_.exchange({}); }

private:
    // Lines can arrive from several threads or from a queue, so access goes through the lock.
    Synchronized<Lines> lines_;
};

inline std::shared_ptr<VLogger> makeActiveLogger(VLogger::Settings settings = {}) {
    // Overrides the caller's value, so that the tests can compare the whole list of destinations.
    settings.includeDefaultDestinations = false;
    auto logger = make<VLogger>(std::move(settings));
    logger->setActiveLogger(true);
    return logger;
}

/// For lines that are "> " and the message.
inline DestinationSettings bareLines(std::string identifier = "", Level level = Level::debug) {
    return {.identifier = std::move(identifier),
            .outputLevel = level,
            .showFunctionName = false,
            .showFileName = false,
            .showLineNumber = false,
            .showLevel = false,
            .showDate = false};
}

// The result of `add` is not passed on. A logger refuses a second destination with the same
// identifier, so tests that attach several give each its own.
inline std::shared_ptr<MemoryDestination> addMemory(VLogger& logger, DestinationSettings settings = bareLines()) {
    auto destination = make<MemoryDestination>(std::move(settings));
    logger.add(destination);
    return destination;
}

inline void waitForQueue(const VLogger::QueuedDestination& destination) {
    if (const auto queue = destination.logQueue()) {
        // The empty block gets its turn after the blocks queued before it on a serial queue, so
        // those lines are written when `sync` returns.
        queue->sync([] {});
    }
}

inline Lines linesOf(const std::string& text) {
    std::istringstream stream(text);
    Lines lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// Runs `work(index)` on that many threads at once, and waits for them.
inline void onThreads(int count, FunctionRef<void(int)> work) {
    // Each jthread joins in its destructor, so the function cannot return, and the callable behind
    // `work` cannot go away, while a thread still uses it.
    std::vector<std::jthread> threads;
    threads.reserve(count);
    for (int index = 0; index < count; ++index) {
        threads.emplace_back(work, index);
    }
}

} // namespace vosket

#pragma once

#include "platform/Web/WKScriptMessage.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// The messages of one page on their way to its handlers, in the order in which the page posted them. Main thread only.
///
/// The engine hands them over as they crossed together. A crossing that holds a long body waits while a worker reads
/// the body, so that the main thread only hands the value on; every crossing that comes after it waits behind it. One
/// that finds nothing waiting and holds no long body can go at once. What waits is dropped with the intake; a body that
/// is being read then is dropped when it is done.
///
/// No message overtakes another. But what else comes from the page, such as the answer to an evaluation or a
/// navigation, can overtake messages that wait here, though the page posted them first.
class ScriptMessageIntake {
public:
    using Crossing = std::vector<WKScriptMessage>;

    /// Bodies of this many bytes of text or more are read ahead.
    static constexpr std::size_t longBody = std::size_t{32} * 1024;

    /// `crossingDidBecomeReady` runs on the main queue when a body has been read, while the intake exists.
    explicit ScriptMessageIntake(std::function<void()> crossingDidBecomeReady);

    void take(Crossing crossing);

    /// The oldest crossing, taken out, when all that it holds is ready to be delivered.
    std::optional<Crossing> next();

private:
    struct Line {
        std::function<void()> crossingDidBecomeReady;
        /// Empty where a crossing's bodies are still being read.
        std::deque<std::optional<Crossing>> crossings;
        /// The number of the first crossing in the line; each next one has the next number.
        std::uint64_t first = 0;

        void finishReading(std::uint64_t number, Crossing crossing);
    };

    static bool hasLongUnreadBody(const WKScriptMessage& message);
    void readAhead(Crossing crossing);

    std::shared_ptr<Line> line_;
};

} // namespace platform

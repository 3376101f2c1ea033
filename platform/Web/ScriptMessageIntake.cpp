#include "platform/Web/ScriptMessageIntake.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Runtime/Immortal.hpp"

#include <algorithm>

namespace platform {
namespace {

DispatchQueue& readingQueue() {
    static Immortal<DispatchQueue> queue("script messages", QualityOfService::userInitiated,
                                         DispatchQueue::Kind::concurrent);
    return *queue;
}

} // namespace

ScriptMessageIntake::ScriptMessageIntake(std::function<void()> crossingDidBecomeReady)
    : line_(std::make_shared<Line>(Line{.crossingDidBecomeReady = std::move(crossingDidBecomeReady)})) {}

void ScriptMessageIntake::take(Crossing crossing) {
    if (std::ranges::any_of(crossing, hasLongUnreadBody)) {
        readAhead(std::move(crossing));
    } else {
        line_->crossings.emplace_back(std::move(crossing));
    }
}

std::optional<ScriptMessageIntake::Crossing> ScriptMessageIntake::next() {
    auto& crossings = line_->crossings;
    if (crossings.empty() || !crossings.front()) {
        return std::nullopt;
    }
    auto ready = std::move(crossings.front());
    crossings.pop_front();
    ++line_->first;
    return ready;
}

bool ScriptMessageIntake::hasLongUnreadBody(const WKScriptMessage& message) {
    return message.unreadBodySize() >= longBody;
}

void ScriptMessageIntake::readAhead(Crossing crossing) {
    const std::uint64_t number = line_->first + line_->crossings.size();
    line_->crossings.emplace_back();
    // The crossing belongs to the reading task alone until it is back on the main queue.
    readingQueue().async([line = std::weak_ptr(line_), number, crossing = std::move(crossing)]() mutable {
        for (WKScriptMessage& message : crossing) {
            if (hasLongUnreadBody(message)) {
                message.readBody();
            }
        }
        DispatchQueue::main().async([line = std::move(line), number, crossing = std::move(crossing)]() mutable {
            if (const auto waiting = line.lock()) {
                waiting->finishReading(number, std::move(crossing));
            }
        });
    });
}

void ScriptMessageIntake::Line::finishReading(std::uint64_t number, Crossing crossing) {
    crossings.at(number - first) = std::move(crossing);
    crossingDidBecomeReady();
}

} // namespace platform

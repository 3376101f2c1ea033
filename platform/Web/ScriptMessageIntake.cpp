/*
 * Lines up what a page sends in one deque, messages and answers alike, and hands it out strictly
 * from the front. `take` and the function from `answerTaker` append; `next` gives nothing while
 * the front entry's future is pending, so one slow body holds back all that follows it. A crossing
 * with a long body goes to a worker and comes back through that future, and
 * `somethingDidBecomeReady` then tells the owner to call `next` again. The state sits in a shared
 * `Line`, which workers and answer takers hold weakly between uses, so they may outlast the
 * intake.
 */
#include "platform/Web/ScriptMessageIntake.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Runtime/Immortal.hpp"

#include <algorithm>

namespace platform {
namespace {

// Concurrent, so that one long crossing does not hold up the reading of another. The order of
// delivery comes from the deque, not from which task ends first.
DispatchQueue& readingQueue() {
    static Immortal<DispatchQueue> queue("script messages", QualityOfService::userInitiated,
                                         DispatchQueue::Kind::concurrent);
    return *queue;
}

} // namespace

ScriptMessageIntake::ScriptMessageIntake(IsRead isRead, std::function<void()> somethingDidBecomeReady)
    : line_(std::make_shared<Line>(std::move(isRead), std::move(somethingDidBecomeReady))) {}

void ScriptMessageIntake::take(std::vector<WKScriptMessage> crossing, CrossingReceipt receipt) {
    if (std::ranges::any_of(crossing, [this](const auto& message) { return needsReading(message); })) {
        readAhead(std::move(crossing), std::move(receipt));
    } else {
        line_->entries.push_back({.delivery = {.messages = std::move(crossing), .receipt = std::move(receipt)}});
    }
}

std::optional<ScriptMessageIntake::Delivery> ScriptMessageIntake::next() {
    auto& entries = line_->entries;
    if (entries.empty() || !entries.front().isReady()) {
        return std::nullopt;
    }
    // Taken off the line before the caller runs a handler, so that a nested call to `next` goes on
    // with the entry behind it.
    Entry ready = std::move(entries.front());
    entries.pop_front();
    // `get` does not block here, because `isReady` has just seen the value. Until now the entry's
    // own `messages` were empty.
    if (ready.reading.valid()) {
        ready.delivery.messages = ready.reading.get();
    }
    return std::move(ready.delivery);
}

void ScriptMessageIntake::finishReading() {
    for (const Entry& entry : line_->entries) {
        if (entry.reading.valid()) {
            // Waits without taking the value; `next` still has to find it in the future.
            entry.reading.wait();
        }
    }
}

bool ScriptMessageIntake::Entry::isReady() const {
    return !reading.valid() || reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::function<void(std::function<void()>)> ScriptMessageIntake::answerTaker() const {
    return [line = std::weak_ptr(line_)](std::function<void()> answer) {
        if (const auto waiting = line.lock()) {
            waiting->entries.push_back({.delivery = {.answer = std::move(answer)}});
            waiting->somethingDidBecomeReady();
        } else {
            answer();
        }
    };
}

bool ScriptMessageIntake::needsReading(const WKScriptMessage& message) const {
    // The size is compared first, so that a short body never costs a question to the handler. A
    // body of 32768 bytes qualifies, one of 32767 does not, and one already read counts as 0.
    return message.unreadBodySize() >= longBody && line_->isRead(message);
}

void ScriptMessageIntake::readAhead(std::vector<WKScriptMessage> crossing, CrossingReceipt receipt) {
    // Settled here on the main thread, because `isRead` is the owner's callback; the worker gets
    // only the flags. Bodies of 10, 40000 and 50000 bytes, the last one unwanted, give false,
    // true, false.
    std::vector<bool> isToRead(crossing.size());
    for (std::size_t index = 0; index < crossing.size(); ++index) {
        isToRead[index] = needsReading(crossing[index]);
    }
    // A task must be copyable; a promise is not.
    const auto reading = std::make_shared<std::promise<std::vector<WKScriptMessage>>>();
    // The entry takes its place before the task starts, so that whatever arrives during the
    // reading lines up behind it.
    line_->entries.push_back({.delivery = {.receipt = std::move(receipt)}, .reading = reading->get_future()});
    // The messages belong to the reading task alone until the main thread takes them from the future.
    readingQueue().async([line = std::weak_ptr(line_), reading, crossing = std::move(crossing),
                          isToRead = std::move(isToRead)]() mutable {
        for (std::size_t index = 0; index < crossing.size(); ++index) {
            if (isToRead[index]) {
                crossing[index].readBody();
            }
        }
        // The value must be set before the notice is queued; otherwise the owner could ask, find
        // the front entry still pending, and hear nothing more.
        reading->set_value(std::move(crossing));
        DispatchQueue::main().async([line = std::move(line)] {
            if (const auto waiting = line.lock()) {
                waiting->somethingDidBecomeReady();
            }
        });
    });
}

ScriptMessageIntake::Line::~Line() {
    for (Entry& entry : entries) {
        if (entry.delivery.answer) {
            // Queued rather than run here, so that no completion runs in the middle of the
            // destruction.
            DispatchQueue::main().async(std::move(entry.delivery.answer));
        }
    }
}

} // namespace platform

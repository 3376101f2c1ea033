#pragma once

#include "platform/Web/CrossingReceipt.hpp"
#include "platform/Web/WKScriptMessage.hpp"

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace platform {

/// What one page sends to the host on its way to the handlers, in the order in which the page sent it: its messages
/// and the answers to evaluations. Main thread only.
///
/// The engine hands messages over as they crossed together. A crossing that holds a long body that will be read waits
/// while a worker reads the body, so that the main thread only hands the value on; all that comes after it waits behind
/// it, answers too. What finds nothing waiting and needs no reading goes at once. A crossing's receipt is let go once
/// its messages have been handed on. What waits is dropped with the intake, but for the answers, which are still given
/// later on the main queue; a body that is being read then is dropped when it is done.
class ScriptMessageIntake {
public:
    /// Bodies of this many bytes of text or more are read ahead.
    static constexpr std::size_t longBody = std::size_t{32} * 1024;

    /// Whether a message's body will be read; no other is read ahead.
    using IsRead = std::function<bool(const WKScriptMessage&)>;

    /// The oldest of what was taken, once it is ready: messages with their receipt, or an answer.
    struct Delivery {
        std::vector<WKScriptMessage> messages;
        CrossingReceipt receipt;
        /// Empty for a crossing.
        std::function<void()> answer;
    };

    /// `somethingDidBecomeReady` runs on the main queue when a body has been read, while the intake exists.
    ScriptMessageIntake(IsRead isRead, std::function<void()> somethingDidBecomeReady);

    void take(std::vector<WKScriptMessage> crossing, CrossingReceipt receipt = {});

    std::optional<Delivery> next();

    /// Waits until every body that is being read has been read, so that all that was taken is ready.
    void finishReading();

    /// Takes an answer, which waits behind all that was taken before it, and makes it known as ready. An answer that
    /// comes when the intake is gone runs at once.
    std::function<void(std::function<void()>)> answerTaker() const;

private:
    struct Entry {
        Delivery delivery;
        /// The messages, while a worker reads their bodies.
        std::future<std::vector<WKScriptMessage>> reading;

        bool isReady() const;
    };

    struct Line {
        Line(IsRead isRead, std::function<void()> somethingDidBecomeReady)
            : isRead(std::move(isRead)), somethingDidBecomeReady(std::move(somethingDidBecomeReady)) {}
        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;
        ~Line();

        IsRead isRead;
        std::function<void()> somethingDidBecomeReady;
        std::deque<Entry> entries;
    };

    bool needsReading(const WKScriptMessage& message) const;
    void readAhead(std::vector<WKScriptMessage> crossing, CrossingReceipt receipt);

    std::shared_ptr<Line> line_;
};

} // namespace platform

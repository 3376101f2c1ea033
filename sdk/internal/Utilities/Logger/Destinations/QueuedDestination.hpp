#pragma once

#include "platform/Dispatch/DispatchQueue.hpp"
#include "sdk/internal/Utilities/Logger/Destinations/BaseDestination.hpp"

namespace vosket {

/// Filters, formats and writes each line on a queue of its own, or at once on the logging thread when it has none.
class VLogger::QueuedDestination : public BaseDestination {
public:
    using BaseDestination::BaseDestination;

    std::optional<DispatchQueue> logQueue() const { return logQueue_.copy(); }
    void setLogQueue(std::optional<DispatchQueue> queue) { logQueue_.exchange(std::move(queue)); }

    /// The filters and formatters that count are those in force when the line's turn comes.
    void output(const LogDetails& logDetails, std::string message) override;

    /// Takes a line that passed the filters and formatters. A subclass must override it.
    virtual void write(const std::string& message);

protected:
    /// A destination with the default settings and a serial background queue that is labelled with its identifier.
    template <std::derived_from<QueuedDestination> Destination>
    static std::shared_ptr<Destination> makeWithOwnQueue(const std::string& identifier) {
        auto destination = make<Destination>(Settings{.identifier = identifier});
        destination->setLogQueue(DispatchQueue(identifier, QualityOfService::background));
        return destination;
    }

    /// Filters, formats and writes on the calling thread.
    void outputNow(LogDetails logDetails, std::string message);

private:
    Synchronized<std::optional<DispatchQueue>> logQueue_;
};

} // namespace vosket

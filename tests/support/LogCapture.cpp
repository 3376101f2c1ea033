/*
 * Records what a logger emits by adding a destination to it for as long as the capture lives. Log
 * calls append to a locked list, and the queries take a copy of that list before they filter it,
 * so logging on other threads can go on meanwhile. The constructor saves whether the logger was
 * active and the destructor restores it, so nested captures have to end in reverse order.
 */
#include "tests/support/LogCapture.hpp"

#include "sdk/internal/Utilities/Logger/Destinations/BaseDestination.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Constants.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Level.hpp"

#include <algorithm>
#include <ostream>

namespace support {

using namespace vosket;

namespace {

std::string tagName(const VLogger::UserInfo& userInfo) {
    const auto* tags = userInfo.get<Value>(VLogger::Constants::userInfoKeyTags());
    return tags != nullptr && tags->asString() != nullptr ? *tags->asString() : "";
}

std::vector<std::string> messagesWhere(const std::vector<LogRecord>& records,
                                       FunctionRef<bool(const LogRecord&)> isWanted) {
    std::vector<std::string> messages;
    for (const LogRecord& record : records) {
        // A function trace has no message and is left out, so there can be fewer messages than
        // records.
        if (!record.message.empty() && isWanted(record)) {
            messages.push_back(record.message);
        }
    }
    return messages;
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const LogRecord& record) {
    return stream << '[' << descriptionOf(record.level) << "] [" << record.tag << "] " << record.functionName << " > "
                  << record.message;
}

class LogCapture::Destination : public VLogger::BaseDestination {
public:
    Destination() : BaseDestination({.outputLevel = Level::verbose}) {}

    void process(const VLogger::LogDetails& details) override {
        // The lock lasts to the end of the statement, so it covers the whole append.
        records.lock()->push_back({details.level, tagName(details.userInfo), details.message, details.functionName});
    }
    void processInternal(const VLogger::LogDetails& details) override { process(details); }

    Synchronized<std::vector<LogRecord>> records;
};

// The active state is read in the initialisers, before the body changes it. The identifier is set
// before the destination is added, so the logger knows it under its own identifier from the start.
LogCapture::LogCapture(VLogger& logger)
    : logger_(strong(&logger)), destination_(make<Destination>()), wasActive_(logger.activeLogger()) {
    // The description holds the address, so that captures can be nested.
    destination_->setIdentifier(destination_->description());
    logger_->add(destination_);
    logger_->setActiveLogger(true);
}

// On an inactive logger an outer capture saves false and a nested one saves true. Ending the
// nested one first keeps the logger active for the outer one, which then makes it inactive again.
LogCapture::~LogCapture() {
    logger_->remove(destination_);
    logger_->setActiveLogger(wasActive_);
}

std::vector<LogRecord> LogCapture::records() const {
    return destination_->records.copy();
}

std::vector<std::string> LogCapture::messages() const {
    return messagesWhere(records(), [](const LogRecord&) { return true; });
}

// Records without a single tag have an empty tag name, so they do not match a tag that has a name.
std::vector<std::string> LogCapture::messages(const Tag& tag) const {
    return messagesWhere(records(), [&](const LogRecord& record) { return record.tag == tag.name(); });
}

std::vector<std::string> LogCapture::messages(Level level, const Tag& tag) const {
    return messagesWhere(records(),
                         [&](const LogRecord& record) { return record.level == level && record.tag == tag.name(); });
}

bool LogCapture::contains(Level level, const Tag& tag, std::string_view message) const {
    // Whole messages are compared: "started" is not found in "started twice".
    return std::ranges::count(messages(level, tag), message) != 0;
}

// Lists that were returned earlier are copies and keep their records.
void LogCapture::clear() {
    destination_->records.lock()->clear();
}

} // namespace support

#include "sdk/internal/Utilities/Logger/Destinations/BaseDestination.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Dispatch/RunLoop.hpp"
#include "platform/Foundation/Thread.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "sdk/internal/Utilities/Logger/Misc/ExtractTypeName.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Level.hpp"
#include "sdk/internal/Utilities/Logger/Protocols/VLoggerFilter.hpp"
#include "sdk/internal/Utilities/Logger/Protocols/VLoggerLogFormatter.hpp"

#include <algorithm>
#include <sstream>

namespace vosket {
namespace {

std::string bracketed(const std::string& text) {
    return '[' + text + "] ";
}

/// Nothing off any queue, and when the label is not UTF-8.
std::optional<std::string> v_currentQueueLabel() {
    const auto queue = DispatchQueue::current();
    return queue && isValidUTF8(queue->label()) ? std::optional(queue->label()) : std::nullopt;
}

std::string currentThreadName() {
    if (RunLoop::isMainThread()) {
        return "main";
    }
    if (std::string name = Thread::currentName(); !name.empty()) {
        return name;
    }
    if (auto label = v_currentQueueLabel(); label && !label->empty()) {
        return std::move(*label);
    }
    std::ostringstream address;
    address << Thread::currentIdentity();
    return std::move(address).str();
}

/// The destination's own list, or else its owner's.
template <class List>
List listInForce(std::optional<List> own, const VLoggerDestination& destination,
                 std::optional<List> (VLogger::*ownersList)() const) {
    if (own) {
        return std::move(*own);
    }
    const auto logger = destination.owner();
    return logger ? std::invoke(ownersList, *logger).value_or(List()) : List();
}

} // namespace

VLogger::BaseDestination::BaseDestination(Settings settings)
    : owner_(settings.owner), identifier_(std::move(settings.identifier)), outputLevel_(settings.outputLevel),
      haveLoggedAppDetails_(settings.haveLoggedAppDetails), formatters_(std::move(settings.formatters)),
      filters_(std::move(settings.filters)), showLogIdentifier_(settings.showLogIdentifier),
      showFunctionName_(settings.showFunctionName), showThreadName_(settings.showThreadName),
      showFileName_(settings.showFileName), showLineNumber_(settings.showLineNumber), showLevel_(settings.showLevel),
      showDate_(settings.showDate), levelDescriptions_(std::move(settings.levelDescriptions)) {}

void VLogger::BaseDestination::process(const LogDetails& logDetails) {
    const auto logger = owner();
    if (!logger) {
        return;
    }
    std::string line = lineStart(*logger, logDetails.date, levelName(*logger, logDetails.level));
    if (showThreadName()) {
        line += bracketed(currentThreadName());
    }
    line += sourcePiece(logDetails);
    if (showFunctionName()) {
        line.append(logDetails.functionName).append(" ");
    }
    output(logDetails, std::move(line) + "> " + logDetails.message);
}

void VLogger::BaseDestination::processInternal(const LogDetails& logDetails) {
    if (const auto logger = owner()) {
        output(logDetails,
               lineStart(*logger, logDetails.date, descriptionOf(logDetails.level)) + "> " + logDetails.message);
    }
}

bool VLogger::BaseDestination::rulesOut(const UserInfoRef& userInfo) const {
    const auto filter = firstFilter();
    return filter && filter->rulesOut(userInfo);
}

std::shared_ptr<VLoggerFilter> VLogger::BaseDestination::firstFilter() const {
    {
        const auto own = filters_.lock();
        if (*own) {
            return (*own)->empty() ? nullptr : (*own)->front();
        }
    }
    const auto logger = owner();
    return logger ? logger->firstFilter() : nullptr;
}

std::string VLogger::BaseDestination::levelName(const VLogger& logger, Level level) const {
    if (auto own = textFor(*levelDescriptions_.lock(), level)) {
        return std::move(*own);
    }
    return textFor(logger.levelDescriptions(), level).value_or(descriptionOf(level));
}

std::string VLogger::BaseDestination::lineStart(const VLogger& logger, Date date, const std::string& levelName) const {
    std::string text;
    if (showDate()) {
        text += logger.dateFormatter()->string(date) + ' ';
    }
    if (showLevel()) {
        text += bracketed(levelName);
    }
    if (showLogIdentifier()) {
        text += bracketed(logger.identifier());
    }
    return text;
}

std::string VLogger::BaseDestination::sourcePiece(const LogDetails& logDetails) const {
    const std::string lineNumber = std::to_string(logDetails.lineNumber);
    if (!showFileName()) {
        return showLineNumber() ? bracketed(lineNumber) : "";
    }
    const std::string file = logDetails.fileName.substr(logDetails.fileName.rfind('/') + 1);
    return bracketed(showLineNumber() ? file + ':' + lineNumber : file);
}

bool VLogger::BaseDestination::shouldExclude(LogDetails& logDetails, std::string& message) const {
    return std::ranges::any_of(listInForce(filters(), *this, &VLogger::filters),
                               [&](const auto& filter) { return filter->shouldExclude(logDetails, message); });
}

void VLogger::BaseDestination::applyFormatters(LogDetails& logDetails, std::string& message) const {
    for (const auto& formatter : listInForce(formatters(), *this, &VLogger::formatters)) {
        formatter->format(logDetails, message);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep the line.
void VLogger::BaseDestination::output(const LogDetails&, std::string) {
    fatalError("Must override this");
}

std::string VLogger::BaseDestination::debugDescription() const {
    std::ostringstream text;
    text << std::boolalpha << extractTypeName(*this) << ": " << identifier()
         << " - Level: " << descriptionOf(outputLevel()) << " showLogIdentifier: " << showLogIdentifier()
         << " showFunctionName: " << showFunctionName() << " showThreadName: " << showThreadName()
         << " showLevel: " << showLevel() << " showFileName: " << showFileName()
         << " showLineNumber: " << showLineNumber() << " showDate: " << showDate();
    return std::move(text).str();
}

} // namespace vosket

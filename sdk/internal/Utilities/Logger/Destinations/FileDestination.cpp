#include "sdk/internal/Utilities/Logger/Destinations/FileDestination.hpp"

#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSError.hpp"
#include "sdk/internal/Utilities/Logger/Extensions/URLExtendedAttributes.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Constants.hpp"

#include <array>
#include <charconv>

namespace vosket {
namespace {

std::optional<URL> fileURLOnly(std::optional<URL> url) {
    return url && url->scheme() == "file" ? std::move(url) : std::nullopt;
}

std::optional<URL> fileURL(const VLogger::FileDestination::Target& target) {
    if (const auto* path = std::get_if<std::filesystem::path>(&target)) {
        return path->empty() ? std::nullopt : std::optional(URL::fileURL(*path));
    }
    return fileURLOnly(std::get<URL>(target));
}

/// The shortest text that reads back as the same number.
std::string secondsSince1970() {
    const std::chrono::duration<double> seconds = Date::clock::now().time_since_epoch();
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.begin(), text.end(), seconds.count(), std::chars_format::fixed);
    return {text.begin(), written.ptr};
}

} // namespace

VLogger::FileDestination::FileDestination(Options options)
    : QueuedDestination({.owner = std::move(options.owner), .identifier = std::move(options.identifier)}),
      writeToFileURL_(fileURL(options.writeToFile)), shouldAppend_(options.shouldAppend),
      appendMarker_(std::move(options.appendMarker)), fileAttributes_(options.attributes) {}

void VLogger::FileDestination::init() {
    QueuedDestination::init();
    exchangeFile([this] { internalFile(shouldAppend()); });
}

void VLogger::FileDestination::setOwner(const std::shared_ptr<VLogger>& owner) {
    exchangeFile([&] {
        QueuedDestination::setOwner(owner);
        if (owner) {
            internalFile(shouldAppend());
        } else {
            closeFile();
        }
    });
}

void VLogger::FileDestination::setWriteToFileURL(std::optional<URL> url) {
    exchangeFile([&] {
        writeToFileURL_.exchange(fileURLOnly(std::move(url)));
        internalFile(shouldAppend());
    });
}

void VLogger::FileDestination::output(const LogDetails& logDetails, std::string message) {
    // The lines of an opening pass the queue, so that they stand first in the file.
    if (file_.isExchangingOnThisThread()) {
        outputNow(logDetails, std::move(message));
    } else {
        QueuedDestination::output(logDetails, std::move(message));
    }
}

void VLogger::FileDestination::write(const std::string& message) {
    file_.writeLine(message);
}

void VLogger::FileDestination::flush(std::function<void()> closure) {
    Task task = [self = strong(this), closure = std::move(closure)] {
        self->file_.synchronize();
        if (closure) {
            closure();
        }
    };
    if (const auto queue = logQueue()) {
        queue->async(std::move(task));
    } else {
        task();
    }
}

bool VLogger::FileDestination::rotateFile(const Target& archive, const std::function<void(bool)>& closure) {
    bool rotated = false;
    if (const auto url = fileURL(archive)) {
        exchangeFile([&] { rotated = rotate(*url); });
    }
    if (closure) {
        closure(rotated);
    }
    return rotated;
}

void VLogger::FileDestination::exchangeFile(FunctionRef<void()> steps) {
    // Lines that are queued already belong in the file that is open now.
    const auto queue = logQueue();
    if (queue && queue != DispatchQueue::current() && !file_.isExchangingOnThisThread()) {
        queue->sync([] {}, DispatchFlags::barrier);
    }
    file_.exchange(steps);
}

void VLogger::FileDestination::internalFile(bool append) {
    const auto logger = owner();
    if (!logger) {
        return;
    }
    closeFile();
    const auto url = writeToFileURL();
    if (!url) {
        return;
    }
    const std::filesystem::path path = url->path();
    const bool isAppending = append && FileManager::fileExists(path);
    const std::string activity = isAppending ? "appending" : "writing";
    if (!isAppending) {
        createFile(path, fileAttributes().value_or(FileAttributes()));
    }
    try {
        setLogFileHandle(std::make_shared<FileHandle>(path));
    } catch (const NSError& error) {
        report(Level::error,
               "Attempt to internal log file for " + activity + " failed: " + error.localizedDescription());
        return;
    }
    if (isAppending) {
        file_.seekToEnd();
        if (auto marker = appendMarker()) {
            file_.writeLine(std::move(*marker));
        }
    }
    announceOpening(*logger, activity, *url);
}

void VLogger::FileDestination::announceOpening(VLogger& logger, const std::string& activity, const URL& url) {
    logger.logAppDetails(this);
    const auto opening = LogDetails::internal(Level::info, "VLogger " + activity + " log to: " + url.absoluteString());
    report(opening.level, opening.message);
    if (!logger.destination(identifier())) {
        processInternal(opening);
    }
}

bool VLogger::FileDestination::rotate(const URL& archive) {
    const auto current = writeToFileURL();
    if (!current || FileManager::fileExists(archive.path())) {
        return false;
    }
    closeFile();
    setHaveLoggedAppDetails(false);

    const std::string paths = current->path() + " to " + archive.path();
    try {
        moveItem(current->path(), archive.path());
    } catch (const NSError& error) {
        internalFile(/*append=*/true);
        report(Level::error, "Unable to rotate file " + paths + ": " + error.localizedDescription());
        return false;
    }
    markAsArchived(archive);
    report(Level::info, "Rotated file " + paths);
    internalFile(shouldAppend());
    return true;
}

void VLogger::FileDestination::markAsArchived(const URL& archive) {
    try {
        V_setExtendedAttribute(archive, dataFromText(identifier()),
                               Constants::extendedAttributeArchivedLogIdentifierKey());
        V_setExtendedAttribute(archive, dataFromText(secondsSince1970()),
                               Constants::extendedAttributeArchivedLogTimestampKey());
    } catch (const NSError& error) {
        report(Level::error, "Unable to set extended file attributes on file " + archive.path() + ": " +
                                 error.localizedDescription());
    }
}

void VLogger::FileDestination::report(Level level, std::string message) {
    if (const auto logger = owner()) {
        logger->_logln(std::move(message), level, this);
    }
}

} // namespace vosket

#pragma once

#include "platform/Foundation/FileOperations.hpp"
#include "platform/Foundation/URL.hpp"
#include "sdk/internal/Utilities/Logger/Destinations/LogFile.hpp"
#include "sdk/internal/Utilities/Logger/Destinations/QueuedDestination.hpp"

#include <variant>

namespace vosket {

/// Writes each line to a file, which is open while the destination has an owner.
///
/// Opening, closing and rotating may be asked for on any thread, and run there after the lines that are queued
/// already. A line that another thread logs meanwhile goes to the next file, whole. Failures are logged on the owner.
class VLogger::FileDestination : public QueuedDestination {
public:
    /// A URL that is not a file URL names no file.
    using Target = std::variant<std::filesystem::path, URL>;

    struct Options {
        std::shared_ptr<VLogger> owner;
        Target writeToFile;
        std::string identifier;
        /// Keeps an existing file. Otherwise every opening empties it.
        bool shouldAppend = false;
        /// The line between a file's old contents and what is appended.
        std::optional<std::string> appendMarker = "-- ** ** ** --";
        /// For a file that the destination creates.
        std::optional<FileAttributes> attributes;
    };

    explicit FileDestination(Options options);

    /// Opens the file anew, or closes it when there is no owner.
    void setOwner(const std::shared_ptr<VLogger>& owner) override;

    std::optional<URL> writeToFileURL() const { return writeToFileURL_.copy(); }
    /// Closes the file and opens the new one.
    void setWriteToFileURL(std::optional<URL> url);

    /// Null while the file is closed.
    std::shared_ptr<FileHandle> logFileHandle() const { return file_.handle(); }
    void setLogFileHandle(std::shared_ptr<FileHandle> handle) { file_.setHandle(std::move(handle)); }

    bool shouldAppend() const { return shouldAppend_; }
    void setShouldAppend(bool shouldAppend) { shouldAppend_ = shouldAppend; }

    std::optional<std::string> appendMarker() const { return appendMarker_.copy(); }
    void setAppendMarker(std::optional<std::string> marker) { appendMarker_.exchange(std::move(marker)); }

    std::optional<FileAttributes> fileAttributes() const { return fileAttributes_.copy(); }
    void setFileAttributes(std::optional<FileAttributes> attributes) { fileAttributes_.exchange(attributes); }

    /// Forces the lines so far to storage and then calls the closure: on the queue if there is one, otherwise at once.
    void flush(std::function<void()> closure = nullptr);

    /// Moves the file to a path where none is yet, marks it as archived and starts a new one. Answers whether it did,
    /// and tells the closure the same. The log is kept when the move fails.
    bool rotateFile(const Target& archive, const std::function<void(bool)>& closure = nullptr);

    void output(const LogDetails& logDetails, std::string message) override;
    void write(const std::string& message) override;

protected:
    void init() override;

private:
    void exchangeFile(FunctionRef<void()> steps);
    void internalFile(bool append);
    void closeFile() { file_.close(); }
    void announceOpening(VLogger& logger, const std::string& activity, const URL& url);
    bool rotate(const URL& archive);
    void markAsArchived(const URL& archive);
    void report(Level level, std::string message);

    Synchronized<std::optional<URL>> writeToFileURL_;
    std::atomic<bool> shouldAppend_;
    Synchronized<std::optional<std::string>> appendMarker_;
    Synchronized<std::optional<FileAttributes>> fileAttributes_;
    LogFile file_;
};

} // namespace vosket

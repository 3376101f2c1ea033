#pragma once

#include "platform/Foundation/FileHandle.hpp"
#include "platform/Runtime/FunctionRef.hpp"
#include "platform/Runtime/Synchronized.hpp"
#include "sdk/internal/Namespace.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vosket {

/// The open file of a file destination. Any thread may write to it while another exchanges it, and none has to wait
/// for the exchange: an exchange logs, so two destinations would otherwise wait for each other.
///
/// A failure of the file is printed on standard output, since it cannot be logged.
class LogFile {
public:
    ~LogFile() { close(); }

    std::shared_ptr<FileHandle> handle() const { return state_.lock()->handle; }
    void setHandle(std::shared_ptr<FileHandle> handle) { state_.lock()->handle = std::move(handle); }

    /// Adds a line break. The line is dropped when no file is open.
    void writeLine(std::string line);
    void seekToEnd();

    /// Forces every line so far to storage. It waits for an exchange that is holding some back.
    void synchronize();
    void close();

    /// Runs steps that close or open the file, for one thread at a time. The lines of other threads are held back
    /// meanwhile, and then written to the file that is open.
    void exchange(FunctionRef<void()> steps);
    bool isExchangingOnThisThread() const;

private:
    struct State {
        void write(const std::string& line) const;
        void withHandle(FunctionRef<void(FileHandle&)> operation) const;

        std::shared_ptr<FileHandle> handle;
        std::optional<std::thread::id> exchangingThread;
        std::vector<std::string> heldBack;
    };

    std::recursive_mutex exchangeMutex_;
    Synchronized<State> state_;
};

} // namespace vosket

#pragma once

#include "platform/Dispatch/Clock.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace support {

/// The program, which is looked up in PATH, and its arguments.
using Command = std::vector<std::string>;

/// Variables to set on top of the test's own.
using Environment = std::map<std::string, std::string>;

/// A program that the test started, with its standard output and standard error captured as one text.
/// It is ended with this object, and also when the test's process dies. All waits run the main loop.
class ChildProcess {
public:
    /// Throws when the program cannot be started.
    explicit ChildProcess(const Command& command, const Environment& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t id() const { return id_; }

    /// The processes below it, by name. The system cuts a name to fifteen characters.
    std::map<std::string, pid_t> descendants() const;

    /// All the processes below it, also those of one name.
    std::vector<pid_t> descendantIds() const;

    /// All that it has written so far.
    std::string output() const;

    /// Waits for the text to appear after what the previous call found, so that a row of calls checks an order.
    [[nodiscard]] testing::AssertionResult prints(std::string_view text, platform::TimeInterval deadline = 60);

    /// As `prints`, and answers the rest of the line on which the text appears.
    std::optional<std::string> lineAfter(std::string_view text, platform::TimeInterval deadline = 60);

    bool isRunning();
    void sendSignal(int signal);

    /// The exit status, or 128 plus the signal that ended it. Nothing when it still runs at the deadline.
    std::optional<int> waitForExit(platform::TimeInterval deadline = 60);

    /// Tells it to end, and kills it when it does not.
    void end();

private:
    /// A file without a name. Unlike a pipe, it never makes the child wait for its reader.
    platform::Owned<std::FILE, std::fclose> output_;
    pid_t id_ = 0;
    std::optional<int> status_;
    std::size_t matchedUpTo_ = 0;
};

/// Whether the process is there and has not ended: one that has ended and waits for its parent does not run.
bool runs(pid_t process);

} // namespace support

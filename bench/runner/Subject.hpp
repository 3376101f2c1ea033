#pragma once

#include "tests/e2e/support/ChildProcess.hpp"

#include <fstream>

namespace bench {

/// One run of a measured program, which has a `Probe` in it. What goes wrong throws.
class Subject {
public:
    /// Starts the program and waits for its page's first message.
    Subject(const support::Command& command, support::Environment environment);

    /// From the start of the process to that message, in seconds.
    double startTime() const { return startTime_; }

    /// Has the probe perform a command, and waits for its answer.
    double ask(const std::string& command);

    // Proportional set sizes, in bytes.
    double ownMemory() const;
    double memoryOfAllProcesses() const;
    /// The resident set size of the program's own process, in bytes.
    double ownResidentMemory() const;

private:
    double nextAnswer();

    support::TemporaryFolder folder_;
    std::fstream commands_;
    std::optional<support::ChildProcess> process_;
    double startTime_ = 0;
};

} // namespace bench

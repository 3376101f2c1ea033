/*
 * Runs one program, sending it commands through a named pipe and reading answers from its printed
 * output. The constructor starts the program and takes its first, unasked answer as the sign that
 * the page is up. After that each `ask` writes one line and takes the next answer, so the two are
 * matched by order alone. Memory figures come from /proc and need the program to be running still.
 */
#include "bench/runner/Subject.hpp"

#include "bench/probe/Statistics.hpp"

#include <sys/stat.h>

#include <sstream>

namespace bench {
namespace {

namespace fs = std::filesystem;

fs::path folderOf(pid_t process) {
    return fs::path("/proc") / std::to_string(process);
}

/// The field's kibibytes in bytes, or zero where it is missing, as for a process that has ended.
double fieldOf(const std::string& text, std::string_view field) {
    const std::size_t position = text.find(field);
    // `stod` skips the blanks and stops at the unit, so "Pss:   2048 kB" becomes 2,097,152 bytes.
    return position != std::string::npos ? 1024 * std::stod(text.substr(position + field.size())) : 0;
}

double proportionalSetSize(pid_t process) {
    // The line break ties the match to the start of a line, so that a longer name ending in "Pss:"
    // is not taken.
    return fieldOf(support::contentsOf(folderOf(process) / "smaps_rollup"), "\nPss:");
}

// Proportional sizes split shared pages among their users, so they can be added up without
// counting a page twice. Linux lists children by the thread that started them, hence the walk over
// all threads. A process that ends meanwhile yields an empty iterator instead of an exception.
double withDescendants(pid_t process) {
    double size = proportionalSetSize(process);
    std::error_code hasEnded;
    for (const auto& thread : fs::directory_iterator(folderOf(process) / "task", hasEnded)) {
        std::istringstream children(support::contentsOf(thread.path() / "children"));
        for (pid_t child = 0; children >> child;) {
            size += withDescendants(child);
        }
    }
    return size;
}

} // namespace

Subject::Subject(const support::Command& command, support::Environment environment) {
    const fs::path pipe = folder_.path() / "commands";
    if (mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR) != 0) {
        throw std::system_error(errno, std::generic_category(), pipe);
    }
    // Opened for reading too, so that neither end waits for the other.
    commands_.open(pipe, std::ios::in | std::ios::out);
    environment["BENCH_COMMANDS"] = pipe;

    // Taken after the pipe is ready, so that only the program's own start is timed.
    const double launchTime = now();
    process_.emplace(command, environment);
    startTime_ = nextAnswer() - launchTime;
}

double Subject::ask(const std::string& command) {
    commands_ << command << '\n' << std::flush;
    return nextAnswer();
}

double Subject::nextAnswer() {
    constexpr platform::TimeInterval deadline = 300;
    const auto answer = process_->lineAfter("answer ", deadline);
    if (!answer) {
        throw std::runtime_error("The program did not answer. It printed:\n" + process_->output());
    }
    return std::stod(*answer);
}

double Subject::ownMemory() const {
    return proportionalSetSize(process_->id());
}

double Subject::ownResidentMemory() const {
    return fieldOf(support::contentsOf(folderOf(process_->id()) / "status"), "\nVmRSS:");
}

double Subject::memoryOfAllProcesses() const {
    const double total = withDescendants(process_->id());
    // The total includes the program itself, so a sum barely above its own size means that the
    // child processes were not found. With 100 MB of its own, anything below 110 MB throws.
    if (total < 1.1 * ownMemory()) {
        throw std::runtime_error("The engine's processes cannot be found in /proc");
    }
    return total;
}

} // namespace bench

/*
 * Starts a program with its standard output and error going to one unnamed temporary file, and
 * reads that file back whenever the output is asked for. Waiting is polling through waitUntil. The
 * child is reaped in isRunning, which stores the exit status that sendSignal, waitForExit and end
 * depend on. prints and lineAfter share one mark that moves forward through the captured text, so
 * they must be called in the order in which the output is expected. Descendants are found by
 * walking /proc.
 */
#include "tests/e2e/support/ChildProcess.hpp"

#include "tests/support/Waiting.hpp"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace support {
namespace {

using platform::Owned;

// How long end waits after SIGTERM before it turns to SIGKILL.
constexpr platform::TimeInterval timeToEnd = 10;

Owned<char*, g_strfreev> environmentWith(const Environment& additions) {
    Owned<char*, g_strfreev> variables(g_get_environ());
    for (const auto& [name, value] : additions) {
        // g_environ_setenv takes over the array and may move it, so ownership is released to it
        // and the returned pointer is stored instead.
        variables.reset(g_environ_setenv(variables.release(), name.c_str(), value.c_str(), TRUE));
    }
    return variables;
}

// Runs in the child between fork and exec. The request survives the exec, so the program itself
// gets SIGTERM when the thread that started it ends.
void endWithParent(void* /*data*/) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

/// Each with its name.
void collectDescendants(pid_t parent, std::vector<std::pair<std::string, pid_t>>& found) {
    // With an error code, a process that has already gone gives an empty range here instead of an
    // exception.
    std::error_code hasEnded;
    // The kernel lists children under the thread that created them, so the main thread's list
    // alone would miss some.
    for (const auto& thread :
         std::filesystem::directory_iterator("/proc/" + std::to_string(parent) + "/task", hasEnded)) {
        std::ifstream children(thread.path() / "children");
        for (pid_t child = 0; children >> child;) {
            const std::string name = contentsOf("/proc/" + std::to_string(child) + "/comm");
            found.emplace_back(name.substr(0, name.find('\n')), child);
            collectDescendants(child, found);
        }
    }
}

std::vector<std::pair<std::string, pid_t>> descendantsOf(pid_t parent) {
    std::vector<std::pair<std::string, pid_t>> found;
    collectDescendants(parent, found);
    return found;
}

} // namespace

ChildProcess::ChildProcess(const Command& command, const Environment& environment) : output_(std::tmpfile()) {
    std::vector<const char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(argument.c_str());
    }
    // The array must end with a null pointer. The other entries point into the command, which
    // outlives the spawn.
    arguments.push_back(nullptr);

    if (!output_) {
        throw std::system_error(errno, std::generic_category(), "tmpfile");
    }
    const int output = fileno(output_.get());
    // Without DO_NOT_REAP_CHILD, GLib would leave no child of this process for waitpid to ask
    // about.
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
    platform::ErrorSlot error;
    // Both streams get the same descriptor and so share one write position, which keeps their text
    // in the order of writing. Standard input is not passed on.
    if (!g_spawn_async_with_fds(nullptr, const_cast<char**>(arguments.data()), environmentWith(environment).get(),
                                flags, endWithParent, nullptr, &id_, -1, output, output, error.out())) {
        throw std::runtime_error(error->message);
    }
}

ChildProcess::~ChildProcess() {
    end();
}

std::map<std::string, pid_t> ChildProcess::descendants() const {
    std::map<std::string, pid_t> found;
    for (auto& [name, id] : descendantsOf(id_)) {
        // emplace keeps the first entry of a name, so of two processes with one name only the
        // first found is answered.
        found.emplace(std::move(name), id);
    }
    return found;
}

std::vector<pid_t> ChildProcess::descendantIds() const {
    std::vector<pid_t> ids;
    for (const auto& entry : descendantsOf(id_)) {
        ids.push_back(entry.second);
    }
    return ids;
}

bool runs(pid_t process) {
    const std::string status = contentsOf("/proc/" + std::to_string(process) + "/stat");
    // The state follows the name, which is in parentheses and may itself hold any character.
    const auto nameEnd = status.rfind(')');
    // In "42 (a) b) S 1" the last parenthesis is the one after b, and the state S stands two
    // characters further. Empty text gives false.
    return nameEnd != std::string::npos && nameEnd + 2 < status.size() && status[nameEnd + 2] != 'Z';
}

std::string ChildProcess::output() const {
    // Opening the file anew through its descriptor starts at the beginning and leaves the child's
    // write position alone.
    return contentsOf("/proc/self/fd/" + std::to_string(fileno(output_.get())));
}

testing::AssertionResult ChildProcess::prints(std::string_view text, platform::TimeInterval deadline) {
    std::size_t position = std::string::npos;
    bool hadEnded = false;
    const auto isDecided = [&] {
        // The state is asked before the output is read. The other way round, text written just
        // before the end could be missed.
        hadEnded = !isRunning();
        position = output().find(text, matchedUpTo_);
        return position != std::string::npos || hadEnded;
    };
    if (waitUntil(isDecided, deadline) && position != std::string::npos) {
        matchedUpTo_ = position + text.size();
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "The program " << (hadEnded ? "ended without printing" : "did not print")
                                       << " \"" << text << "\". Since the last match it printed:\n"
                                       << output().substr(matchedUpTo_);
}

// With the output "port 80\n", the text "port " moves the mark to 5 and the line break moves it to
// 8, so two characters from 5 on are answered: "80". An empty text matches at once and gives the
// rest of the current line.
std::optional<std::string> ChildProcess::lineAfter(std::string_view text, platform::TimeInterval deadline) {
    if (!prints(text, deadline)) {
        return std::nullopt;
    }
    const std::size_t start = matchedUpTo_;
    if (!prints("\n", deadline)) {
        return std::nullopt;
    }
    return output().substr(start, matchedUpTo_ - 1 - start);
}

bool ChildProcess::isRunning() {
    // Once the status is stored, waitpid is not called again: the system may have given the number
    // to another process.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        // An end by SIGKILL, signal 9, gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !status_;
}

void ChildProcess::sendSignal(int signal) {
    // Until isRunning reaps it, an ended child keeps its number, so the signal cannot reach a
    // stranger.
    if (isRunning()) {
        kill(id_, signal);
    }
}

std::optional<int> ChildProcess::waitForExit(platform::TimeInterval deadline) {
    return waitUntil([this] { return !isRunning(); }, deadline) ? status_ : std::nullopt;
}

// May be called again, as the destructor does after a test's TearDown: with the status stored, no
// more signals are sent.
void ChildProcess::end() {
    sendSignal(SIGTERM);
    if (!waitForExit(timeToEnd)) {
        sendSignal(SIGKILL);
        waitForExit();
    }
}

} // namespace support

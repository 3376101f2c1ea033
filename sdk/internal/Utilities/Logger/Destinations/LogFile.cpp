#include "sdk/internal/Utilities/Logger/Destinations/LogFile.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/ScopeExit.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Exceptions.hpp"

namespace vosket {

void LogFile::State::withHandle(FunctionRef<void(FileHandle&)> operation) const {
    if (handle) {
        _try([&] { operation(*handle); },
             [](const NSException& exception) { print("NSException occurred: " + exception.description()); });
    }
}

void LogFile::State::write(const std::string& line) const {
    withHandle([&](FileHandle& file) { file.write(std::as_bytes(std::span(line))); });
}

void LogFile::writeLine(std::string line) {
    line += '\n';
    const auto state = state_.lock();
    if (state->exchangingThread && state->exchangingThread != std::this_thread::get_id()) {
        state->heldBack.push_back(std::move(line));
    } else {
        state->write(line);
    }
}

void LogFile::seekToEnd() {
    state_.lock()->withHandle([](FileHandle& file) { file.seekToEndOfFile(); });
}

void LogFile::synchronize() {
    const std::scoped_lock noExchange(exchangeMutex_);
    state_.lock()->withHandle([](FileHandle& file) { file.synchronizeFile(); });
}

void LogFile::close() {
    synchronize();
    setHandle(nullptr);
}

void LogFile::exchange(FunctionRef<void()> steps) {
    if (isExchangingOnThisThread()) {
        steps();
        return;
    }
    const std::scoped_lock oneAtATime(exchangeMutex_);
    state_.lock()->exchangingThread = std::this_thread::get_id();
    const ScopeExit release([this] {
        const auto state = state_.lock();
        state->exchangingThread.reset();
        for (const std::string& line : std::exchange(state->heldBack, {})) {
            state->write(line);
        }
    });
    steps();
}

bool LogFile::isExchangingOnThisThread() const {
    return state_.lock()->exchangingThread == std::this_thread::get_id();
}

} // namespace vosket

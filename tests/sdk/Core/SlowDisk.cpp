#include "tests/sdk/Core/SlowDisk.hpp"

#include "platform/Runtime/Immortal.hpp"

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

namespace {

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::string suffix;
    bool isHeld = false;
    int waiting = 0;
    std::vector<std::string> synced;
};

State& state() {
    static platform::Immortal<State> shared;
    return *shared;
}

std::string pathOf(int descriptor) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
}

/// The writer may have opened it for writing alone.
std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

void SlowDisk::watch(std::string pathSuffix) {
    const std::scoped_lock hold(state().mutex);
    state().suffix = std::move(pathSuffix);
}

void SlowDisk::hold() {
    const std::scoped_lock hold(state().mutex);
    state().isHeld = true;
}

void SlowDisk::release() {
    {
        const std::scoped_lock hold(state().mutex);
        state().isHeld = false;
    }
    state().changed.notify_all();
}

bool SlowDisk::waitUntilASyncWaits() {
    std::unique_lock hold(state().mutex);
    return state().changed.wait_for(hold, std::chrono::seconds(20), [] { return state().waiting > 0; });
}

std::vector<std::string> SlowDisk::synced() {
    const std::scoped_lock hold(state().mutex);
    return state().synced;
}

extern "C" int fsync(int descriptor) {
    State& disk = state();
    std::unique_lock hold(disk.mutex);
    if (const std::string path = pathOf(descriptor); !disk.suffix.empty() && path.ends_with(disk.suffix)) {
        disk.synced.push_back(contentsOf(path));
        ++disk.waiting;
        disk.changed.notify_all();
        disk.changed.wait(hold, [&] { return !disk.isHeld; });
        --disk.waiting;
    }
    hold.unlock();
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

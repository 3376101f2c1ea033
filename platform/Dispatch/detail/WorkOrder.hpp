#pragma once

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Dispatch/detail/Signal.hpp"

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>

namespace platform {

/// Decides when the work of one queue may start: a first-come, first-served reader-writer lock whose line holds both
/// waiting threads and tasks that have no thread yet. While nobody is in line, entering and leaving are one atomic
/// operation each. Any thread.
class WorkOrder {
public:
    /// The value is what a piece of work adds to the state while it runs.
    enum class Access : std::uint32_t { exclusive = 1U << 1, shared = 1U << 2 };

    /// Either a task or a waiting thread.
    struct Turn {
        Access access;
        Task task;
        Signal* waiter = nullptr;
    };

    /// Tasks whose turn has come. Whoever receives them has each one run, and leaves for it afterwards.
    using Admitted = std::list<Turn>;

    /// Enters only when that needs no waiting and overtakes nobody.
    bool tryEnter(Access access) {
        std::uint32_t state = state_.load(std::memory_order_relaxed);
        while ((state & hasLine) == 0 && allows(state, access)) {
            if (state_.compare_exchange_weak(state, state + weight(access), std::memory_order_acquire,
                                             std::memory_order_relaxed)) {
                return true;
            }
        }
        return false;
    }

    /// Joins the line. A waiter's signal is raised when it has entered.
    [[nodiscard]] Admitted enqueue(Turn turn);

    /// Leaves only when nobody is in line.
    bool tryLeave(Access access) {
        std::uint32_t state = state_.load(std::memory_order_relaxed);
        while ((state & hasLine) == 0) {
            if (state_.compare_exchange_weak(state, state - weight(access), std::memory_order_release,
                                             std::memory_order_relaxed)) {
                return true;
            }
        }
        return false;
    }

    /// Leaves, and lets in those whose turn that makes it.
    [[nodiscard]] Admitted leave(Access access);

private:
    /// While this bit is set, only the holder of the mutex changes the state.
    static constexpr std::uint32_t hasLine = 1;

    static constexpr std::uint32_t weight(Access access) { return static_cast<std::uint32_t>(access); }

    static constexpr bool allows(std::uint32_t state, Access access) {
        return (state & (access == Access::exclusive ? ~hasLine : weight(Access::exclusive))) == 0;
    }

    Admitted admitFromLine();

    std::atomic<std::uint32_t> state_ = 0;
    std::mutex mutex_;
    std::list<Turn> line_;
};

} // namespace platform

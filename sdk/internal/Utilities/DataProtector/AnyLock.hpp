#pragma once

#include "sdk/internal/Utilities/DataProtector/LockProtocols.hpp"

#include <memory>
#include <optional>
#include <type_traits>

namespace vosket {

enum class LockSide { read, write, criticalSection };

/// The lock of a box, of whatever kind.
class AnyLock {
public:
    template <ProtectorLock Lock>
    AnyLock(std::shared_ptr<Lock> lock) : lock_(std::move(lock)), enter_(&enter<Lock>) {}

    /// For a lock that is a value.
    template <ProtectorLock Lock>
    AnyLock(Lock lock) : AnyLock(std::make_shared<Lock>(std::move(lock))) {}

    /// Answers by value: a reference that the block returns is copied before the lock is released.
    template <class Block>
    auto hold(LockSide side, Block&& block) const {
        using Result = std::decay_t<decltype(block())>;
        if constexpr (std::is_void_v<Result>) {
            enter_(lock_.get(), side, block);
        } else {
            std::optional<Result> result;
            enter_(lock_.get(), side, [&] { result.emplace(block()); });
            return Result(std::move(*result));
        }
    }

private:
    template <class Lock>
    static void enter(void* erased, LockSide side, FunctionRef<void()> block) {
        auto& lock = *static_cast<Lock*>(erased);
        switch (side) {
        case LockSide::read:
            return lock.v_read(block);
        case LockSide::write:
            return lock.v_write_sync(block);
        case LockSide::criticalSection:
            return lock.v_withCriticalSection(block);
        }
    }

    std::shared_ptr<void> lock_;
    void (*enter_)(void*, LockSide, FunctionRef<void()>);
};

} // namespace vosket

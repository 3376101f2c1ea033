#pragma once

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Runtime/FunctionRef.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/Utilities/DataProtector/CriticalSection.hpp"

// Every synchronous operation of a lock answers what its block returns or throws, and leaves the lock released.
// A block never uses the lock that it runs under: that waits for ever or stops the process.

namespace vosket {

template <class Lock>
concept HasCriticalSection = requires(Lock& lock, FunctionRef<void()> block) {
    lock.v_withCriticalSection(block);
};

/// Runs a block alone. Locks that are not the SDK's own join through a free function.
template <class Lock>
concept VLockingProtocol = HasCriticalSection<Lock> || requires(Lock& lock, FunctionRef<void()> block) {
    v_withCriticalSection(lock, block);
};

/// Runs a block as a reader or as a writer. Whether readers share the lock is up to the lock.
template <class Lock>
concept VAtomicLockActionsProtocol = requires(Lock& lock, FunctionRef<void()> block) {
    lock.v_read(block);
    lock.v_write_sync(block);
};

/// A lock that can also queue a write and return at once.
template <class Lock>
concept VReadWriteLockProtocol = requires(Lock& lock, FunctionRef<void()> block, Task task) {
    lock.v_read(block);
    lock.v_write_sync(block);
    lock.v_write_async(task);
    lock.v_write_async(task, task);
};

/// What a box accepts as its lock.
template <class Lock>
concept ProtectorLock = VAtomicLockActionsProtocol<Lock> && HasCriticalSection<Lock>;

} // namespace vosket

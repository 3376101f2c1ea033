#pragma once

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Foundation/Data.hpp"
#include "platform/Runtime/Synchronized.hpp"
#include "sdk/internal/Namespace.hpp"

#include <functional>
#include <optional>

namespace vosket {

/// Hands snapshots of one file to a write on a queue of its own, one at a time and in order. A snapshot that still
/// waits when a newer one comes is dropped, so at most two are held: the one being written and the newest. Any thread.
///
/// Like all work on the platform's queues, what is left when the process exits is written before it ends.
class VSnapshotWriter {
public:
    /// It must not throw.
    using Write = std::function<void(const Data&)>;

    VSnapshotWriter(std::string label, Write write);

    void submit(Data snapshot);

    /// Returns when every snapshot submitted before has been written or dropped. Never call it from the write.
    void waitUntilWritten() const;

private:
    struct Slot {
        std::optional<Data> waiting;
        bool isWriting = false;
    };

    void writeWaiting();

    const Write write_;
    const DispatchQueue queue_;
    Synchronized<Slot> slot_;
};

} // namespace vosket

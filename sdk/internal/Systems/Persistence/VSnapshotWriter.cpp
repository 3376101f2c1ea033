/*
 * Passes snapshots through a slot with one place: submit replaces what waits there and starts a
 * drain if none is running, and writeWaiting empties the slot until nothing is left.
 */
#include "sdk/internal/Systems/Persistence/VSnapshotWriter.hpp"

namespace vosket {

VSnapshotWriter::VSnapshotWriter(std::string label, Write write)
    : write_(std::move(write)), queue_(std::move(label), QualityOfService::utility) {}

void VSnapshotWriter::submit(Data snapshot) {
    // Declared outside the locked block, so that a replaced snapshot is freed after the lock is
    // released.
    std::optional<Data> dropped;
    bool isStarting = false;
    {
        const auto slot = slot_.lock();
        dropped = std::exchange(slot->waiting, std::move(snapshot));
        isStarting = !std::exchange(slot->isWriting, true);
    }
    if (isStarting) {
        queue_.async([this] { writeWaiting(); });
    }
}

void VSnapshotWriter::waitUntilWritten() const {
    queue_.sync([] {});
}

void VSnapshotWriter::writeWaiting() {
    while (true) {
        std::optional<Data> next;
        {
            const auto slot = slot_.lock();
            next = std::exchange(slot->waiting, std::nullopt);
            // The check and the cleared flag share one lock. A submit therefore either leaves its
            // snapshot for this loop or finds the flag false and queues a new drain.
            if (!next) {
                slot->isWriting = false;
                return;
            }
        }
        write_(*next);
    }
}

} // namespace vosket

#pragma once

#include "platform/Foundation/Data.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// Keeps the page's local storage between runs of the host. Any thread.
///
/// Saves are written in the background, in order. When they come faster than the disk takes them, only the newest
/// of those that wait is written; each that is written replaces the file whole. The newest is on disk before the
/// process ends, unless writing it takes longer than the exit waits for the platform's queues.
class VPersistenceController : public NSObject {
public:
    /// Takes the snapshot and returns. A failure is logged later, and the previous data stays.
    static void writeLocalStorage(Data snapshot);

    /// Waits for the saves that are under way, then reads the file. Nothing when there is none, or when it cannot be
    /// read or is not UTF-8, which are logged. The text is not checked: that is the restore's.
    static std::optional<std::string> readLocalStorage();
};

} // namespace vosket

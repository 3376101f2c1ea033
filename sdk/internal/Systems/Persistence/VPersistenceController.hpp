#pragma once

#include "platform/Foundation/Data.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// Keeps the page's local storage between runs of the host. Main thread only.
class VPersistenceController : public NSObject {
public:
    /// Replaces the saved data whole. On failure it logs, and the previous data stays.
    static void writeLocalStorage(std::span<const std::byte> snapshot);

    /// Nothing when there is no file, or it is unreadable or not UTF-8.
    static std::optional<std::string> readLocalStorage();
};

} // namespace vosket

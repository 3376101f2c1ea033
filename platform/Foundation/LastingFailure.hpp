#pragma once

#include "platform/Foundation/NSError.hpp"

#include <optional>
#include <string>
#include <utility>

namespace platform {

/// Tells the first failure of an action that is tried again and again from its repeats, so that a failure that lasts
/// is said once, not at every try. One thread at a time.
class LastingFailure {
public:
    /// Whether the failure has a cause other than the last one since the action last succeeded.
    bool isNew(const NSError& error) {
        auto cause = std::pair(error.domain(), error.code());
        if (cause == last_) {
            return false;
        }
        last_ = std::move(cause);
        return true;
    }

    /// The action succeeded: its next failure is news again.
    void clear() { last_.reset(); }

private:
    std::optional<std::pair<std::string, int>> last_;
};

} // namespace platform

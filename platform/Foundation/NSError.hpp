#pragma once

#include "platform/Runtime/Export.hpp"

#include <stdexcept>
#include <string>

namespace platform {

/// A failure that the platform throws, or hands to a completion.
class PLATFORM_EXPORT NSError : public std::runtime_error {
public:
    NSError(std::string domain, int code, const std::string& localizedDescription)
        : std::runtime_error(localizedDescription), domain_(std::move(domain)), code_(code) {}

    const std::string& domain() const { return domain_; }
    int code() const { return code_; }
    std::string localizedDescription() const { return what(); }

    /// The domain, the code and the localised description.
    std::string description() const;

private:
    std::string domain_;
    int code_;
};

} // namespace platform

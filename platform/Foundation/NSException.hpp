#pragma once

#include "platform/Foundation/Value.hpp"

#include <stdexcept>
#include <string>

namespace platform {

/// Raised by operations that have no other way to report a failure, such as a write to a file handle.
class PLATFORM_EXPORT NSException : public std::runtime_error {
public:
    NSException(std::string name, const std::string& reason, std::optional<Dictionary> userInfo = std::nullopt)
        : std::runtime_error(reason), name_(std::move(name)), userInfo_(std::move(userInfo)) {}

    const std::string& name() const { return name_; }
    std::string reason() const { return what(); }
    const std::optional<Dictionary>& userInfo() const { return userInfo_; }

    std::string description() const { return name_ + ": " + reason(); }

private:
    std::string name_;
    std::optional<Dictionary> userInfo_;
};

} // namespace platform

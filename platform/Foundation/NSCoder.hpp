#pragma once

#include "platform/Foundation/Value.hpp"

namespace platform {

/// A keyed archive. A nib hands one to each view that it makes, with the view's entries.
class PLATFORM_EXPORT NSCoder {
public:
    NSCoder() = default;
    explicit NSCoder(Dictionary archive) : archive_(std::move(archive)) {}

    void encodeInteger(std::int64_t number, std::string key);

    /// 0 when the archive holds no integer under the key.
    std::int64_t decodeInteger(std::string_view key) const;

    /// The null value when the archive lacks the key.
    const Value& decodeValue(std::string_view key) const;

private:
    Dictionary archive_;
};

} // namespace platform

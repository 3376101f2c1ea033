/*
 * Interface for objects that can describe themselves as text for debugging.
 */
#pragma once

#include <string>

namespace vosket {

class CustomDebugStringConvertible {
public:
    virtual ~CustomDebugStringConvertible() = default;

    virtual std::string debugDescription() const = 0;
};

} // namespace vosket

#pragma once

#include <string>

namespace vosket {

/// Edits of the screen lists. They take effect at the next screen change.
class VScreenValidation {
public:
    virtual ~VScreenValidation() = default;

    virtual void appendWithWhiteList(const std::string& screenName) = 0;
    virtual void removeWithWhiteList(const std::string& screenName) = 0;
    virtual void appendWithBlackList(const std::string& screenName) = 0;
    virtual void removeWithBlackList(const std::string& screenName) = 0;
    virtual void clearScreensBlackList() = 0;
};

} // namespace vosket

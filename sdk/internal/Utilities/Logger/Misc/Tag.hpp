#pragma once

#include "sdk/internal/Utilities/Logger/VLogger.hpp"

#include <span>
#include <string>
#include <vector>

namespace vosket {

/// Names the area that a log call comes from; filters select lines by it.
class VLogger::Tag {
public:
    explicit Tag(std::string name) : name_(std::move(name)) {}

    static Tag name(std::string name) { return Tag(std::move(name)); }

    /// The user information of a call with several tags.
    static UserInfo names(const std::vector<std::string>& names);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The user information that marks a call with this tag. A log call also takes the tag itself.
    UserInfo dictionary() const;

    bool operator==(const Tag&) const = default;

    /// The SDK's tags, in the order below.
    static std::span<const Tag> all();

    static const Tag& global();
    static const Tag& general();
    static const Tag& dealloc();
    static const Tag& persistence();
    static const Tag& ui_presentation();
    static const Tag& ui_presentationlogic();
    static const Tag& ui_floating_general();
    static const Tag& ui_floating_vosket();
    static const Tag& network();
    static const Tag& webconsole();
    static const Tag& events();
    static const Tag& screen_change();

private:
    std::string name_;
};

} // namespace vosket

#pragma once

#include "sdk/internal/Utilities/Logger/Filters/UserInfoFilter.hpp"

namespace vosket {

/// Selects lines by their tags.
class VLogger::TagFilter : public UserInfoFilter {
public:
    using UserInfoFilter::UserInfoFilter;

    static std::shared_ptr<TagFilter> includeFrom(const std::vector<Tag>& tags);
    static std::shared_ptr<TagFilter> excludeFrom(const std::vector<Tag>& tags);

    /// New filters that pass only the lines which carry this tag and no other of the SDK's.
    static Filters includeOnly(const Tag& tag);

    /// New filters that drop every line which carries one of the SDK's tags.
    static Filters excludeAll();

protected:
    void init() override;
};

} // namespace vosket

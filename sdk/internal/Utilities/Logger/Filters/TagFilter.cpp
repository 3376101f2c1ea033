#include "sdk/internal/Utilities/Logger/Filters/TagFilter.hpp"

#include "sdk/internal/Utilities/Logger/Misc/Constants.hpp"

#include <algorithm>
#include <iterator>

namespace vosket {

void VLogger::TagFilter::init() {
    UserInfoFilter::init();
    setUserInfoKey(Constants::userInfoKeyTags());
}

std::shared_ptr<VLogger::TagFilter> VLogger::TagFilter::includeFrom(const std::vector<Tag>& tags) {
    return make<TagFilter>(Mode::includeFrom, tags);
}

std::shared_ptr<VLogger::TagFilter> VLogger::TagFilter::excludeFrom(const std::vector<Tag>& tags) {
    return make<TagFilter>(Mode::excludeFrom, tags);
}

VLogger::Filters VLogger::TagFilter::includeOnly(const Tag& tag) {
    std::vector<Tag> others;
    std::ranges::remove_copy(Tag::all(), std::back_inserter(others), tag);
    return {includeFrom({tag}), excludeFrom(others)};
}

VLogger::Filters VLogger::TagFilter::excludeAll() {
    return {make<TagFilter>(Mode::excludeFrom, Tag::all())};
}

} // namespace vosket

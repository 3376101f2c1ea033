#pragma once

#include <string>
#include <string_view>

namespace vosket {

/// The label of a queue, a lock or a log destination: the SDK's reverse-domain prefix followed by `suffix`.
inline std::string reverseDomainLabel(std::string_view suffix) {
    return std::string("com.vosket").append(suffix);
}

} // namespace vosket

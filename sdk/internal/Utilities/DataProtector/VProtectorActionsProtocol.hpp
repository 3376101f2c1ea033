#pragma once

#include <concepts>

namespace vosket {

/// Owns a `Content` and lets it be read and changed only under a lock.
template <class Box, class Content = typename Box::Content>
concept VProtectorActionsProtocol = requires(Box& box, Content content, int (*reader)(const Content&),
                                             int (*writer)(Content&)) {
    { box.access() } -> std::same_as<Content>;
    box.overwrite(content);
    { box.v_read(reader) } -> std::same_as<int>;
    { box.v_write(writer) } -> std::same_as<int>;
};

} // namespace vosket

/*
 * Turns a `Value` into a tree of libplist nodes and serializes that tree. `nodeFor` picks the node
 * by the kind of value and comes back to itself through `arrayNode` and `dictionaryNode` for
 * nested ones. A null node means that the value cannot be carried, and it travels up to
 * `writeBinaryPropertyList`, so one bad element gives up the whole list instead of leaving a gap.
 */
#include "platform/Foundation/detail/BinaryPropertyList.hpp"
#include "platform/Foundation/detail/Overloaded.hpp"
#include "platform/Foundation/detail/PropertyListDate.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <plist/plist.h>

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

using OwnedNode = Owned<void, plist_free>;

/// Text that C strings can carry.
bool isPlainText(const std::string& text) {
    // Validating with an explicit length also refuses U+0000, at which `c_str()` would cut the
    // text short.
    return g_utf8_validate_len(text.data(), text.size(), nullptr);
}

/// Null when the binary form cannot carry the value, which lies inside `depth` containers.
OwnedNode nodeFor(const Value& value, int depth);

OwnedNode dateNode(Date date) {
    // Rounds down before 2001 too: half a second before the reference is -1, not 0. The count must
    // then fit 32 bits, as a bare cast would wrap to another date.
    const auto seconds = (std::chrono::floor<std::chrono::seconds>(date) - propertyListReferenceDate).count();
    return OwnedNode(std::in_range<std::int32_t>(seconds) ? plist_new_date(static_cast<std::int32_t>(seconds), 0)
                                                          : nullptr);
}

OwnedNode arrayNode(const Array& array, int depth) {
    OwnedNode node(plist_new_array());
    for (const Value& element : array) {
        OwnedNode item = nodeFor(element, depth + 1);
        if (!item) {
            return nullptr;
        }
        // The array node takes over the item, hence `release`. On an early return, freeing `node`
        // frees the items already appended.
        plist_array_append_item(node.get(), item.release());
    }
    return node;
}

OwnedNode dictionaryNode(const Dictionary& dictionary, int depth) {
    OwnedNode node(plist_new_dict());
    for (const auto& [key, member] : dictionary) {
        OwnedNode item = nodeFor(member, depth + 1);
        if (!item || !isPlainText(key)) {
            return nullptr;
        }
        plist_dict_set_item(node.get(), key.c_str(), item.release());
    }
    return node;
}

OwnedNode nodeFor(const Value& value, int depth) {
    // `depth` counts the containers around the value: the outermost array is at 0, the innermost
    // allowed one at 511, and a string may still lie at 512.
    const bool mayNest = depth < Value::maximumDepth;
    return std::visit(
        Overloaded{
            [](std::nullptr_t) { return OwnedNode(); },
            [](bool flag) { return OwnedNode(plist_new_bool(flag)); },
            [](std::int64_t number) { return OwnedNode(plist_new_uint(number)); },
            [](double number) { return OwnedNode(plist_new_real(number)); },
            [](const std::string& text) {
                return OwnedNode(isPlainText(text) ? plist_new_string(text.c_str()) : nullptr);
            },
            [](const Data& bytes) {
                return OwnedNode(plist_new_data(bytes.empty() ? "" : asText(bytes).data(), bytes.size()));
            },
            [](Date date) { return dateNode(date); },
            [&](const Array& array) { return mayNest ? arrayNode(array, depth) : nullptr; },
            [&](const Dictionary& dictionary) { return mayNest ? dictionaryNode(dictionary, depth) : nullptr; },
        },
        value.storage());
}

std::optional<Data> bytesOf(plist_t root) {
    char* bytes = nullptr;
    std::uint32_t size = 0;
    plist_to_bin(root, &bytes, &size);
    // Owned from here on, so the buffer is freed once the result has been made. A pointer that is
    // still null gives nothing.
    const Owned<char, std::free> list(bytes);
    return list ? std::optional(dataFromText({list.get(), size})) : std::nullopt;
}

} // namespace

std::optional<Data> writeBinaryPropertyList(const Value& value) {
    const OwnedNode root = nodeFor(value, 0);
    return root ? bytesOf(root.get()) : std::nullopt;
}

} // namespace platform

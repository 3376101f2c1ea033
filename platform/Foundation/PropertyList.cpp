#include "platform/Foundation/PropertyList.hpp"

#include "platform/Foundation/DictionaryFile.hpp"
#include "platform/Foundation/detail/Overloaded.hpp"
#include "platform/Foundation/detail/PropertyListLimits.hpp"
#include "platform/Runtime/ScopeExit.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <plist/plist.h>

#include <clocale>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

using OwnedNode = Owned<void, plist_free>;

/// Dates count from here.
constexpr std::chrono::sys_days referenceDate = std::chrono::year(2001) / 1 / 1;

/// libplist reads and writes numbers in the thread's locale, whose decimal mark may be a comma.
auto useCLocale() {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    return ScopeExit([previous = uselocale(plain)] { uselocale(previous); });
}

/// Text that C strings and XML can carry.
bool isPlainText(const std::string& text) {
    return g_utf8_validate_len(text.data(), text.size(), nullptr);
}

/// Calls one of libplist's getters, which answer through a pointer.
template <class T>
T get(void (*getter)(plist_t, T*), plist_t node) {
    T result{};
    getter(node, &result);
    return result;
}

std::optional<Value> valueOf(plist_t node);

std::optional<Value> textOf(plist_t node) {
    const Owned<char, std::free> text(get(plist_get_string_val, node));
    return text && isValidUTF8(text.get()) ? std::optional<Value>(text.get()) : std::nullopt;
}

Data dataOf(plist_t node) {
    std::uint64_t size = 0;
    const char* bytes = plist_get_data_ptr(node, &size);
    return dataFromText({bytes, size});
}

Date dateOf(plist_t node) {
    std::int32_t seconds = 0;
    std::int32_t microseconds = 0;
    plist_get_date_val(node, &seconds, &microseconds);
    // The fraction comes without a sign.
    const auto fraction = std::chrono::microseconds(seconds < 0 ? -std::int64_t{microseconds} : microseconds);
    return referenceDate + std::chrono::seconds(seconds) + fraction;
}

std::optional<Value> arrayOf(plist_t node) {
    const Owned<void, std::free> iterator(get(plist_array_new_iter, node));
    Array array;
    for (auto count = plist_array_get_size(node); count > 0; --count) {
        plist_t item = nullptr;
        plist_array_next_item(node, iterator.get(), &item);
        auto element = valueOf(item);
        if (!element) {
            return std::nullopt;
        }
        array.push_back(std::move(*element));
    }
    return array;
}

std::optional<Value> dictionaryOf(plist_t node) {
    const Owned<void, std::free> iterator(get(plist_dict_new_iter, node));
    Dictionary dictionary;
    for (auto count = plist_dict_get_size(node); count > 0; --count) {
        char* name = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iterator.get(), &name, &item);
        const Owned<char, std::free> key(name);
        auto member = valueOf(item);
        if (!key || !isValidUTF8(key.get()) || !member) {
            return std::nullopt;
        }
        dictionary.insert_or_assign(key.get(), std::move(*member));
    }
    return dictionary;
}

std::optional<Value> valueOf(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        return get(plist_get_bool_val, node) != 0;
    case PLIST_UINT:
        return static_cast<std::int64_t>(get(plist_get_uint_val, node));
    case PLIST_REAL:
        return get(plist_get_real_val, node);
    case PLIST_STRING:
        return textOf(node);
    case PLIST_DATA:
        return dataOf(node);
    case PLIST_DATE:
        return dateOf(node);
    case PLIST_ARRAY:
        return arrayOf(node);
    case PLIST_DICT:
        return dictionaryOf(node);
    default:
        return std::nullopt;
    }
}

/// Null when a property list cannot carry the value, which lies inside `depth` containers.
OwnedNode nodeFor(const Value& value, int depth);

OwnedNode dateNode(Date date) {
    const auto seconds = (std::chrono::floor<std::chrono::seconds>(date) - referenceDate).count();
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

OwnedNode parseWith(void (*parser)(const char*, std::uint32_t, plist_t*), std::string_view source) {
    plist_t root = nullptr;
    if (std::in_range<std::uint32_t>(source.size())) {
        const auto locale = useCLocale();
        parser(source.data(), static_cast<std::uint32_t>(source.size()), &root);
    }
    return OwnedNode(root);
}

OwnedNode parse(std::span<const std::byte> bytes) {
    if (asText(bytes).starts_with("bplist00")) {
        return isBinaryListWithinLimits(bytes) ? parseWith(plist_from_bin, asText(bytes)) : nullptr;
    }
    const auto xml = plainXMLWithinLimits(asText(bytes));
    return xml ? parseWith(plist_from_xml, *xml) : nullptr;
}

/// A reader of XML turns a bare carriage return into a line feed.
std::string withEscapedReturns(std::string_view xml) {
    std::string escaped;
    for (const char& character : xml) {
        escaped += character == '\r' ? "&#13;" : std::string_view(&character, 1);
    }
    return escaped;
}

} // namespace

std::optional<Value> parsePropertyList(std::span<const std::byte> bytes) {
    const OwnedNode root = parse(bytes);
    return root ? valueOf(root.get()) : std::nullopt;
}

std::optional<Dictionary> dictionaryWithContentsOfFile(const std::filesystem::path& path) {
    return readDictionaryFile(path).dictionary;
}

std::optional<Data> writePropertyList(const Value& value) {
    const OwnedNode root = nodeFor(value, 0);
    if (!root) {
        return std::nullopt;
    }
    const auto locale = useCLocale();
    char* text = nullptr;
    std::uint32_t size = 0;
    plist_to_xml(root.get(), &text, &size);
    const Owned<char, std::free> xml(text);
    return xml ? std::optional(dataFromText(withEscapedReturns({xml.get(), size}))) : std::nullopt;
}

} // namespace platform

#include "sdk/internal/Utilities/Logger/Extensions/URLExtendedAttributes.hpp"

#include "platform/Foundation/ExtendedAttributes.hpp"

namespace vosket {
namespace {

/// The empty path names no file, so every call with it fails.
std::filesystem::path fileSystemPath(const URL& url) {
    return url.scheme() == "file" ? url.path() : "";
}

} // namespace

std::optional<Data> V_extendedAttribute(const URL& url, std::string_view name) {
    return ExtendedAttributes::get(fileSystemPath(url), name);
}

void V_setExtendedAttribute(const URL& url, std::span<const std::byte> data, std::string_view name) {
    ExtendedAttributes::set(fileSystemPath(url), name, data);
}

void V_removeExtendedAttribute(const URL& url, std::string_view name) {
    ExtendedAttributes::remove(fileSystemPath(url), name);
}

std::vector<std::string> V_listExtendedAttributes(const URL& url) {
    return ExtendedAttributes::list(fileSystemPath(url));
}

} // namespace vosket

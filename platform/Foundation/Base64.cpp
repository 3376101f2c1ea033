#include "platform/Foundation/Base64.hpp"

#include "platform/Runtime/detail/GLibOwners.hpp"

namespace platform {

std::string base64EncodedString(std::span<const std::byte> bytes) {
    return takeString(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
}

} // namespace platform

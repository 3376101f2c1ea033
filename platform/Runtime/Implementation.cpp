#include "platform/Runtime/Implementation.hpp"

#include "platform/Runtime/TypeName.hpp"

namespace platform {

void Implementation::requireSignature(const std::type_info& expected) const {
    if (signature() != expected) {
        throw MessageError("The method is " + qualifiedTypeName(signature()) + ", not " + qualifiedTypeName(expected));
    }
}

} // namespace platform

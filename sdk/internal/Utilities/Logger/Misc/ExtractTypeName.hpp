#pragma once

#include "platform/Runtime/TypeName.hpp"
#include "sdk/internal/Namespace.hpp"

#include <string>

namespace vosket {

/// The type's own name, without the namespaces and classes around it.
template <class T>
std::string extractTypeName() {
    return unqualifiedTypeName(typeid(T));
}

/// The same for the value's dynamic type.
std::string extractTypeName(const auto& value) {
    return unqualifiedTypeName(typeid(value));
}

} // namespace vosket

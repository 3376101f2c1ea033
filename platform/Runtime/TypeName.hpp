#pragma once

#include "platform/Runtime/Export.hpp"

#include <string>
#include <typeinfo>

namespace platform {

/// The type as it is written in source, with its namespaces.
PLATFORM_EXPORT std::string qualifiedTypeName(const std::type_info& type);

/// The type's own name, without the namespaces, classes and functions around it.
PLATFORM_EXPORT std::string unqualifiedTypeName(const std::type_info& type);

} // namespace platform

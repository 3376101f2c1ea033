/*
 * Turns the compiler's type names into readable ones: the qualified name is demangled, and the
 * unqualified name is cut from it.
 */
#include "platform/Runtime/TypeName.hpp"

#include "platform/Runtime/detail/GLibOwners.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

std::string qualifiedTypeName(const std::type_info& type) {
    const Owned<char, std::free> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    // Demangling gives null on failure, and the raw name is returned then.
    return name ? name.get() : type.name();
}

std::string unqualifiedTypeName(const std::type_info& type) {
    const std::string name = qualifiedTypeName(type);
    std::size_t start = 0;
    int brackets = 0;
    // Only a colon outside brackets moves the start: `a::B<c::D>` gives `B<c::D>`.
    for (std::size_t index = 0; index < name.size(); ++index) {
        const char character = name[index];
        if (character == '<' || character == '(') {
            ++brackets;
        } else if (character == '>' || character == ')') {
            --brackets;
        } else if (character == ':' && brackets == 0) {
            start = index + 1;
        }
    }
    return name.substr(start);
}

} // namespace platform

#pragma once

#include "platform/Foundation/URL.hpp"

namespace platform {

/// Whether the name stands for an entry of a folder, rather than for the folder itself or for something elsewhere.
inline bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos && name.find('\0') == name.npos;
}

/// The name itself when it is plain, and otherwise a plain one made from it.
inline std::string plainFileName(std::string_view name) {
    return isPlainFileName(name) ? std::string(name) : '_' + addingPercentEncoding(name, URLCharacters::unreserved);
}

} // namespace platform

#include "platform/Foundation/detail/ImagePath.hpp"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace fs = std::filesystem;

fs::path executablePath() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

// Asks the kernel, because the loader only knows the path that it was given, which may be relative to a working folder
// that has since changed.
fs::path pathOfImageHolding(const void* address) {
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream mappings("/proc/self/maps");
    for (std::string line; std::getline(mappings, line);) {
        std::istringstream range(line);
        range.imbue(std::locale::classic());
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        range >> std::hex >> begin >> dash >> end;
        if (const std::size_t path = line.find('/'); begin <= wanted && wanted < end && path != std::string::npos) {
            return line.substr(path);
        }
    }
    return executablePath();
}

} // namespace platform

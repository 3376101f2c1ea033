/*
 * Creates a uniquely named folder for a test, fills it on request and removes it in the process
 * that made it.
 */
#include "tests/support/TemporaryFolder.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace support {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vosket-test-XXXXXX";
    // Replaces the X's in place, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    if (getpid() == owner_) {
        // With an error code, a failed removal is ignored rather than thrown out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

std::filesystem::path TemporaryFolder::write(const std::filesystem::path& relativePath,
                                             std::string_view contents) const {
    std::filesystem::path file = path_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the contents are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

} // namespace support

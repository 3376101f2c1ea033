#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace platform {

/// Writes the sibling "NAME.partial", syncs it, renames it over the file and syncs the folder. A failure removes the
/// sibling and leaves the file whole. Throws `NSError`.
///
/// Writers of the files in one folder, threads or processes, take turns under a lock of the folder, so there is never
/// more than one sibling, and the next write reuses one that a killed writer left behind. Whatever else stands at the
/// sibling's name (a link, a FIFO, an empty folder, a file with another name or of another user) is removed and made
/// afresh; nothing else beside the file is touched.
void replaceFileAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes);

} // namespace platform

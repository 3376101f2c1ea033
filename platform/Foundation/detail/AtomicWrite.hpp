#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace platform {

/// Writes the sibling "NAME.partial", syncs it, renames it over the file and syncs the folder. A failure removes the
/// sibling and leaves the file whole. Throws `NSError`.
///
/// Writers of one file, threads or processes, take turns on that one sibling under a lock, so there is never more than
/// one, and the next write reuses and removes one that a killed writer left behind. The first write of a file in a
/// process also removes the temporary files that earlier releases left beside it.
void replaceFileAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes);

} // namespace platform

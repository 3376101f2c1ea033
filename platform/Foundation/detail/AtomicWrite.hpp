#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace platform {

/// The one sibling through which a file is replaced: "NAME.partial". Writers of one file take turns on it, so there is
/// never more than one, and the next write reuses and removes one that a killed writer left behind. The first write of
/// a file in a process also removes the temporary files that earlier releases left beside it.
std::filesystem::path temporarySibling(const std::filesystem::path& file);

/// Writes the temporary sibling, syncs it and renames it over the file, then syncs the folder. Other processes and
/// threads that write the same file wait for their turn. A failure removes the sibling and leaves the file whole.
/// Throws `NSError`.
void replaceFileAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes);

} // namespace platform

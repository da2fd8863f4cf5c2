#pragma once

#include <filesystem>
#include <optional>

namespace quillby {

// Renames a damaged database file, with its "-wal", "-shm" and "-journal" companions, to
// "<name>.corrupt-<UTC time>" beside it (adding "-2", "-3", ... if that name is taken), so that a
// fresh file can take its place and the old data stays on disk for recovery by hand.
// Returns the new path of the main file, or nullopt when it could not be moved.
std::optional<std::filesystem::path> moveDamagedFileAside(const std::filesystem::path& file);

}  // namespace quillby

#pragma once

#include <filesystem>
#include <functional>

namespace quillby {

// Writes a file so that readers see it whole or not at all: `write` fills a temporary file
// beside it, which then replaces `file` in one rename. False (and no file, and no temporary left)
// when the folder cannot be written or `write` fails.
bool writeWholeFile(const std::filesystem::path& file,
                    const std::function<bool(const std::filesystem::path& temporary)>& write);

}  // namespace quillby

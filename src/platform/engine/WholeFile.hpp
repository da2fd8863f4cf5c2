#pragma once

#include <filesystem>
#include <functional>

namespace quillby {

// Writes a file so that readers see it whole or not at all, and so that a power cut leaves the
// old file or the new one, never a cut one: `write` fills a temporary file beside it, which is
// flushed to the disk, then replaces `file` in one rename, after which the folder is flushed so
// that the rename itself is kept. The temporary file's name is short and does not grow with
// `file`'s, so any name the file system holds can be written. False (and no file, and no
// temporary left) when the folder cannot be written, `write` fails or the data cannot be flushed.
// Every write that replaces a file by renaming goes through here.
bool writeWholeFile(const std::filesystem::path& file,
                    const std::function<bool(const std::filesystem::path& temporary)>& write);

}  // namespace quillby

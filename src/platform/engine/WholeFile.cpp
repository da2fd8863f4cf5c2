#include "platform/engine/WholeFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

namespace quillby {
namespace {

// Flushes what the system holds of `path` (a file's data, or a folder's entries) to the disk.
bool flushToDisk(const std::filesystem::path& path, int flags) {
  const int descriptor = ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool flushed = ::fsync(descriptor) == 0;
  return ::close(descriptor) == 0 && flushed;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

bool writeWholeFile(const std::filesystem::path& file,
                    const std::function<bool(const std::filesystem::path& temporary)>& write) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path folder = folderOf(file);
  const auto temporary = folder / (".writing" + std::to_string(counter++) + ".part");
  std::error_code error;
  if (!write(temporary) || !flushToDisk(temporary, 0)) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  // The new file is in place whatever this answers; a folder that cannot be flushed only leaves
  // the rename to the system's own time.
  flushToDisk(folder, O_DIRECTORY);
  return std::filesystem::is_regular_file(file, error);
}

}  // namespace quillby

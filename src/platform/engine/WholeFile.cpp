/*
 * Has the caller write a temporary file, then renames it over the target.
 */
#include "platform/engine/WholeFile.hpp"

#include <atomic>
#include <string>
#include <system_error>

namespace quillby {

bool writeWholeFile(const std::filesystem::path& file,
                    const std::function<bool(const std::filesystem::path& temporary)>& write) {
  // Numbers the temporaries, so that two threads of the process writing the same file at once do
  // not share one; atomic because no lock is held here.
  static std::atomic<unsigned> counter{0};
  const auto temporary = std::filesystem::path(file.string() + ".part" + std::to_string(counter++));
  std::error_code error;
  if (!write(temporary)) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  std::filesystem::rename(temporary, file, error);
  if (error) std::filesystem::remove(temporary, error);
  return std::filesystem::is_regular_file(file, error) && !std::filesystem::exists(temporary);
}

}  // namespace quillby

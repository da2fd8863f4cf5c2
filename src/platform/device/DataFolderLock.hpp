#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quillby {

// Holds the data folder for one copy of the app: two copies on one folder would write over each
// other's children. The lock is an advisory lock on a file in the folder, which the system drops
// when the process ends however it ends, so a crash never leaves the folder locked.
class DataFolderLock final {
 public:
  static constexpr const char* kFileName = ".quillby-lock";

  // The lock, or nullopt with `problem` set when another process holds the folder or the lock
  // file cannot be opened.
  static std::optional<DataFolderLock> take(const std::filesystem::path& folder,
                                            std::string& problem);

  DataFolderLock(DataFolderLock&& other) noexcept : descriptor_(other.descriptor_) {
    other.descriptor_ = -1;
  }
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_ = -1;
};

}  // namespace quillby

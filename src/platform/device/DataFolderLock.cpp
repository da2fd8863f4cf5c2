#include "platform/device/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillby {

std::optional<DataFolderLock> DataFolderLock::take(const std::filesystem::path& folder,
                                                   std::string& problem) {
  const std::filesystem::path file = folder / kFileName;
  int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
    // A folder this process cannot write: the lock file is taken read-only if it is there, and
    // if it is not, no copy of the app can have taken it, nor write anything here.
    descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0 && errno == ENOENT) return DataFolderLock(-1);
  }
  if (descriptor < 0) {
    problem = "the lock file " + file.string() + " cannot be opened: " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(descriptor);
    problem = error == EWOULDBLOCK ? "the app is already open on the data folder " + folder.string()
                                   : "the data folder " + folder.string() +
                                         " cannot be locked: " + std::strerror(error);
    return std::nullopt;
  }
  return DataFolderLock(descriptor);
}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);  // closing drops the lock
}

}  // namespace quillby

/*
 * Moves a damaged database file out of the way under a free name, together with its companion
 * files. The main file goes first: if it cannot move, the companions stay beside it.
 */
#include "platform/prefs/DamagedFile.hpp"

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

namespace quillby {
namespace {

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::string utcTimestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// symlink_status does not follow links, so a dangling link counts as taken too.
bool pathTaken(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

std::filesystem::path freeAsideName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + utcTimestamp();
  std::filesystem::path candidate = base;
  for (int attempt = 2; pathTaken(candidate); ++attempt)
    candidate = base + "-" + std::to_string(attempt);
  return candidate;
}

}  // namespace

std::optional<std::filesystem::path> moveDamagedFileAside(const std::filesystem::path& file) {
  if (!pathTaken(file)) return std::nullopt;
  const std::filesystem::path aside = freeAsideName(file);
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) return std::nullopt;
  for (const char* suffix : kCompanionSuffixes) {
    // SQLite looks for the log of "x.db" at "x.db-wal", so each companion takes the main file's
    // new name plus its old suffix and the moved file can still be opened with its log.
    const std::filesystem::path companion = file.string() + suffix;
    if (!pathTaken(companion)) continue;
    std::filesystem::rename(companion, aside.string() + suffix, error);
    // A companion that will not move would be replayed into the fresh file: remove it instead.
    if (error) std::filesystem::remove(companion, error);
  }
  return aside;
}

}  // namespace quillby

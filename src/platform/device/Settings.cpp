/*
 * Answers lookups by name from the environment first, then from values read from a JSON file, then
 * from the caller's fallback. Loading bounds the file's size and nesting before taking over its
 * top-level entries. Whenever the file is missing or rejected, the result is an empty set of
 * values that still honours environment overrides.
 */
#include "platform/device/Settings.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.hpp"

namespace quillby {

Settings::Settings(std::map<std::string, std::string, std::less<>> values, Environment environment)
    : values_(std::move(values)), environment_(std::move(environment)) {}

namespace {

// Far more than any settings file needs, and far less than would stall the start.
constexpr std::size_t kMostSettingsBytes = 256 * 1024;
constexpr int kMostSettingsDepth = 16;

// Missing is a normal start and stays silent; Refused comes with a problem text that the caller
// logs.
enum class FileRead { Read, Missing, Refused };

// Reads `file` only when it is a regular file of at most `limit` bytes. It is opened without
// blocking, so a FIFO or a device in its place cannot hold up the start.
FileRead readBoundedFile(const std::filesystem::path& file, std::size_t limit, std::string& text,
                         std::string& problem) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    if (errno == ENOENT) return FileRead::Missing;
    problem = std::string("it cannot be opened: ") + std::strerror(errno);
    return FileRead::Refused;
  }
  struct stat status {};
  FileRead outcome = FileRead::Read;
  // The check is made on the open descriptor, so it concerns the very file that is read below.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    problem = "it is not a regular file";
    outcome = FileRead::Refused;
  } else if (static_cast<std::uintmax_t>(status.st_size) > limit) {
    problem = "it is larger than " + std::to_string(limit) + " bytes";
    outcome = FileRead::Refused;
  } else {
    // One byte beyond the limit is room enough to notice growth: with a limit of 262144, a count
    // of 262145 means too large.
    text.resize(limit + 1);
    std::size_t filled = 0;
    // A read may return fewer bytes than asked for, so it repeats until the end of the file (0) or
    // a full buffer. `got` starts at 1 only to enter the loop.
    for (ssize_t got = 1; got > 0 && filled < text.size(); filled += static_cast<std::size_t>(got))
      if ((got = ::read(descriptor, text.data() + filled, text.size() - filled)) < 0) break;
    text.resize(filled);
    if (filled > limit) {  // it grew while being read
      problem = "it is larger than " + std::to_string(limit) + " bytes";
      outcome = FileRead::Refused;
    }
  }
  ::close(descriptor);
  return outcome;
}

}  // namespace

Settings Settings::load(const std::filesystem::path& file, Log& log) {
  Settings settings;
  std::string text;
  std::string problem;
  const FileRead read = readBoundedFile(file, kMostSettingsBytes, text, problem);
  if (read == FileRead::Missing) return settings;
  if (read == FileRead::Refused) {
    log.error("settings file " + file.string() + " is ignored: " + problem);
    return settings;
  }
  bool tooDeep = false;
  const auto depthLimit = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMostSettingsDepth) tooDeep = true;
    return !tooDeep;
  };
  // The last argument turns parse errors into a discarded document instead of an exception.
  const auto document = nlohmann::json::parse(text, depthLimit, false);
  // Tested before the discarded check, because stopping at the depth limit can also discard the
  // document and would give the wrong message.
  if (tooDeep) {
    log.error("settings file " + file.string() + " nests deeper than " +
              std::to_string(kMostSettingsDepth) + " levels; it is ignored");
    return settings;
  }
  if (document.is_discarded() || !document.is_object()) {
    log.error("settings file " + file.string() + " is not a JSON object; it is ignored");
    return settings;
  }
  // Strings are stored without their JSON quotes; other values keep their JSON text, so 8080
  // becomes "8080" and true becomes "true".
  for (const auto& [name, value] : document.items())
    settings.values_[name] = value.is_string() ? value.get<std::string>() : value.dump();
  return settings;
}

// For example, "api.base-url" gives QUILLBY_API_BASE_URL. Names differing only in case, or in "."
// against "-", share one variable.
std::string Settings::environmentName(std::string_view name) {
  std::string variable = "QUILLBY_";
  for (char c : name)
    variable += (c == '.' || c == '-')
                    ? '_'
                    : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return variable;
}

std::optional<std::string> Settings::processEnvironment(const std::string& variable) {
  const char* value = std::getenv(variable.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string Settings::get(std::string_view name, std::string_view fallback) const {
  // A variable that is set but empty still overrides the file, since only nullopt falls through.
  if (environment_)
    if (auto overridden = environment_(environmentName(name))) return *overridden;
  auto it = values_.find(name);
  return it == values_.end() ? std::string(fallback) : it->second;
}

bool Settings::has(std::string_view name) const {
  return (environment_ && environment_(environmentName(name))) || values_.contains(name);
}

namespace {

// An absolute path in `variable` wins; a relative or unset one is passed over for the home folder.
// With HOME=/home/me the config folder is /home/me/.config/quillby, and without HOME it lies under
// the working directory.
std::filesystem::path xdgFolder(const char* variable, const char* underHome) {
  if (const char* set = std::getenv(variable); set != nullptr && set[0] == '/')
    return std::filesystem::path(set) / "quillby";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / underHome / "quillby";
}

}  // namespace

std::filesystem::path defaultConfigFolder() {
  return xdgFolder("XDG_CONFIG_HOME", ".config");
}
std::filesystem::path defaultDataFolder() {
  return xdgFolder("XDG_DATA_HOME", ".local/share");
}

}  // namespace quillby

#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillby {

class Log;

// Hosts, keys and addresses. Read from settings.json in the user's config folder; each value can
// be overridden by an environment variable QUILLBY_<NAME> (name upper-cased, "." and "-" as "_").
// Values are never logged: some are secrets.
class Settings final {
 public:
  using Environment = std::function<std::optional<std::string>(const std::string&)>;

  Settings() = default;
  Settings(std::map<std::string, std::string, std::less<>> values, Environment environment);
  // Reads `file` if it exists; a malformed file is logged (without its content) and ignored.
  static Settings load(const std::filesystem::path& file, Log& log);

  std::string get(std::string_view name, std::string_view fallback = "") const;
  bool has(std::string_view name) const;
  void set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

  static std::string environmentName(std::string_view name);
  static std::optional<std::string> processEnvironment(const std::string& variable);

 private:
  std::map<std::string, std::string, std::less<>> values_;
  Environment environment_ = processEnvironment;
};

// Where the app keeps its own files: XDG folders unless told otherwise.
std::filesystem::path defaultConfigFolder();
std::filesystem::path defaultDataFolder();

}  // namespace quillby

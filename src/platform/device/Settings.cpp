#include "platform/device/Settings.hpp"

#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.hpp"

namespace quillby {

Settings::Settings(std::map<std::string, std::string, std::less<>> values, Environment environment)
    : values_(std::move(values)), environment_(std::move(environment)) {}

Settings Settings::load(const std::filesystem::path& file, Log& log) {
  Settings settings;
  std::ifstream stream(file);
  if (!stream) return settings;
  const auto document = nlohmann::json::parse(stream, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    log.error("settings file " + file.string() + " is not a JSON object; it is ignored");
    return settings;
  }
  for (const auto& [name, value] : document.items())
    settings.values_[name] = value.is_string() ? value.get<std::string>() : value.dump();
  return settings;
}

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
  if (environment_)
    if (auto overridden = environment_(environmentName(name))) return *overridden;
  auto it = values_.find(name);
  return it == values_.end() ? std::string(fallback) : it->second;
}

bool Settings::has(std::string_view name) const {
  return (environment_ && environment_(environmentName(name))) || values_.contains(name);
}

namespace {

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

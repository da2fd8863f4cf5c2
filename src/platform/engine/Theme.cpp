/*
 * Fills two maps, colours and styles, from a JSON file and answers lookups by name. Loading adds
 * to what the maps hold: a second file replaces entries of equal name and keeps the others, and a
 * file that cannot be read or parsed changes only the error.
 */
#include "platform/engine/Theme.hpp"

#include <algorithm>
#include <fstream>

namespace quillby {

void Theme::load(const std::filesystem::path& file, std::string& error) {
  std::ifstream stream(file);
  if (!stream) {
    error = "theme " + file.string() + " cannot be read";
    return;
  }
  const auto document = nlohmann::json::parse(stream, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    error = "theme " + file.string() + " is not valid JSON";
    return;
  }
  // A colour that is not a string or does not parse as hex is skipped without an error, so looking
  // up its name gives nullopt.
  if (auto colours = document.find("colours"); colours != document.end() && colours->is_object())
    for (const auto& [name, value] : colours->items())
      if (value.is_string())
        if (auto parsed = parseHexColour(value.get<std::string>())) colours_[name] = *parsed;
  if (auto styles = document.find("styles"); styles != document.end() && styles->is_object())
    for (const auto& [name, value] : styles->items()) styles_[name] = value;
}

std::optional<Colour> Theme::colour(std::string_view value) const {
  if (auto hex = parseHexColour(value)) return hex;
  auto it = colours_.find(value);
  if (it == colours_.end()) return std::nullopt;
  return it->second;
}

// The pointer is into the map: a later load that has the same style name changes the value behind
// it.
const nlohmann::json* Theme::style(std::string_view name) const {
  auto it = styles_.find(name);
  return it == styles_.end() ? nullptr : &it->second;
}

}  // namespace quillby

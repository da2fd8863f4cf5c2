#include "platform/engine/Theme.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/text/HexDigit.hpp"

namespace quillby {

std::optional<Colour> parseHexColour(std::string_view hex) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < (hex.size() - 1) / 2; ++i) {
    const int high = hexDigitValue(hex[1 + i * 2]), low = hexDigitValue(hex[2 + i * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Colour{channels[0], channels[1], channels[2], channels[3]};
}

std::string hexColour(Colour colour) {
  const auto channel = [](float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(colour.r), channel(colour.g),
                channel(colour.b));
  return text;
}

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

const nlohmann::json* Theme::style(std::string_view name) const {
  auto it = styles_.find(name);
  return it == styles_.end() ? nullptr : &it->second;
}

}  // namespace quillby

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/HexColour.hpp"

namespace quillby {

// The one place of the app's look: named colours and object styles ("primaryButton", "panel",
// "title"...) that layouts refer to. A style is a partial object description under the object's
// own values. Read from theme.json beside the layouts.
class Theme final {
 public:
  void load(const std::filesystem::path& file, std::string& error);

  // "#RRGGBB", "#RRGGBBAA" or a colour name of the theme.
  std::optional<Colour> colour(std::string_view value) const;
  const nlohmann::json* style(std::string_view name) const;

 private:
  std::map<std::string, Colour, std::less<>> colours_;
  std::map<std::string, nlohmann::json, std::less<>> styles_;
};

}  // namespace quillby

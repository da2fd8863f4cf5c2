/*
 * Walks the JSON files below the scenes folder, gathers the sprite paths they name and checks that
 * each is a file in the asset folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace quillby {
namespace {

namespace fs = std::filesystem;

// Looks into each value at any depth, so nested children and templates count too. A `sprite` that
// is not a string is passed over, and a picture named twice is listed twice.
void collectSprites(const nlohmann::json& value, std::vector<std::string>& sprites) {
  if (value.is_object()) {
    if (auto image = value.find("image"); image != value.end() && image->is_object())
      if (auto sprite = image->find("sprite"); sprite != image->end() && sprite->is_string())
        sprites.push_back(sprite->get<std::string>());
    for (const auto& [key, child] : value.items()) collectSprites(child, sprites);
  } else if (value.is_array()) {
    for (const auto& child : value) collectSprites(child, sprites);
  }
}

// A picture a layout, a shared layout piece or a theme style names must be there to be drawn.
TEST(LayoutPictures, EveryPictureALayoutNamesExists) {
  const fs::path assets = QUILLBY_ASSET_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(assets / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // reports with its path.
    const auto layout = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(layout.is_discarded()) << entry.path();
    std::vector<std::string> sprites;
    collectSprites(layout, sprites);
    for (const std::string& sprite : sprites)
      EXPECT_TRUE(fs::is_regular_file(assets / sprite))
          << entry.path().filename() << ": " << sprite;
  }
}

}  // namespace
}  // namespace quillby

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>

struct SDL_Renderer;
struct SDL_Texture;

namespace quillby {

class Log;

// A rounded shape as drawn: its size in pixels, corner radius, border and the soft shadow below
// it. Colours are 0xRRGGBBAA.
struct ShapeKey {
  int width = 0, height = 0;
  int radiusTenths = 0, borderTenths = 0;  // tenths of a pixel, so that near sizes share
  std::uint32_t fill = 0, borderColour = 0;
  int shadow = 0;  // pixels the shadow falls below the shape; 0 for none
  std::uint32_t shadowColour = 0;
  auto operator<=>(const ShapeKey&) const = default;
};

// Rounded shapes rasterised whole, shadow included, at the size they are drawn: one copy a
// frame per shape. A texture is made again when its shape's size or colours change; textures
// not drawn lately are freed once the cache holds more than its budget of pixels.
class ShapeCache final {
 public:
  ShapeCache(SDL_Renderer* renderer, Log& log);
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // The shape's texture, `key.height + key.shadow` pixels high; null when it cannot be made.
  SDL_Texture* texture(const ShapeKey& key);
  // Frees textures not used since the last call while over budget; true when any was freed.
  bool trim();
  std::size_t size() const { return entries_.size(); }
  // Frees every texture but those named.
  void keepOnly(const std::set<SDL_Texture*>& kept);

  static constexpr std::size_t kBudgetBytes = 12u << 20;

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    bool used = false;
  };

  SDL_Renderer* renderer_;
  Log& log_;
  std::map<ShapeKey, Entry> entries_;
  std::size_t bytes_ = 0;
};

}  // namespace quillby

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/DrawList.hpp"

struct SDL_Renderer;
struct SDL_Surface;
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

// The shape whole as an SVG text, `key.width` x `key.height + key.shadow` pixels.
std::string shapeSvg(const ShapeKey& key);

// One copy from a shape's cached texture: `source` in the texture to `target`, both from the
// top-left corner (the shape's, for the target).
struct ShapePiece {
  PixelRect source, target;
};

// The shape a texture is cached for: along a side longer than its corners, border and shadow
// need, the shape is cached at the least length that holds them and a few straight pixels, so
// that a panel's texture is a few kilobytes whatever the panel's size.
ShapeKey cachedShapeOf(const ShapeKey& key);
// The copies that draw `key` from the texture of cachedShapeOf(key): corners and edges as they
// are, the straight middle of a shortened side stretched from one strip of pixels that are the
// same all along it (nine slices at most; one when nothing was shortened).
std::vector<ShapePiece> piecesOf(const ShapeKey& key);

// The commands that draw `key` with its top-left corner at the origin from `texture` (the cache's
// texture of it); a piece inside the shape, clear of its corners and soft edge, is marked opaque
// when the shape's colours are.
std::vector<DrawCommand> shapeCommands(const ShapeKey& key, SDL_Texture* texture);

// Rounded shapes rasterised, shadow included, at the size they are drawn along their short
// sides (cachedShapeOf). A texture is made again when its shape's size or colours change;
// textures not drawn lately are freed once the cache holds more than its budget of pixels.
class ShapeCache final {
 public:
  ShapeCache(SDL_Renderer* renderer, Log& log);
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // The commands that draw `key` with its top-left corner at `x`, `y`: shapeCommands from the
  // shape's texture, except that each edge (a strip one pixel long stretched along a side) is
  // copied from a texture of its own at the length it is drawn: a plain copy where the stretch
  // costs a scaled one at every frame. Empty when the shape cannot be drawn.
  std::vector<DrawCommand> commands(const ShapeKey& key, int x, int y);
  // Frees textures not used since the last call while over budget; true when any was freed.
  bool trim();
  std::size_t size() const { return entries_.size(); }
  // Frees every texture but those named.
  void keepOnly(const std::set<SDL_Texture*>& kept);

  static constexpr std::size_t kBudgetBytes = 12u << 20;

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    // A shape's rasterised pixels, kept (they are small) so that its edges are cut from them
    // without rasterising it again at each new length; null for an edge.
    SDL_Surface* pixels = nullptr;
    std::size_t bytes = 0;
    std::uint64_t usedInRound = 0;  // the trim round it was last drawn in
  };

  SDL_Renderer* renderer_;
  Log& log_;
  // A shape's texture (no piece), or one of its edges stretched to its drawn length.
  struct Cached {
    ShapeKey shape;
    int pieceX = 0, pieceY = 0, pieceWidth = 0, pieceHeight = 0, width = 0, height = 0;
    auto operator<=>(const Cached&) const = default;
  };
  Entry made(SDL_Surface* surface, bool keepPixels);
  static void release(const Entry& entry);
  Entry& shapeEntry(const ShapeKey& drawn);
  // The edge `source` of the texture of cachedShapeOf(drawn) stretched to `width` x `height`.
  Entry& edgeEntry(const ShapeKey& drawn, const PixelRect& source, int width, int height);
  // The commands of `key` at (0, 0), with the entries they copy from.
  std::vector<DrawCommand> commandsAtOrigin(const ShapeKey& key, std::vector<Entry*>& entries);
  void forgetDrawn() { drawn_.clear(); }

  std::map<Cached, Entry> entries_;
  // Each shape drawn lately, as commands at (0, 0) and the entries they use: a step draws the same
  // shapes again and again. Dropped whenever an entry is freed.
  struct Drawn {
    std::vector<DrawCommand> commands;
    std::vector<Entry*> entries;
  };
  std::map<ShapeKey, Drawn> drawn_;
  std::size_t bytes_ = 0;
  // Counts the calls to trim: an entry drawn since the last one carries the current round, so
  // that a trim under budget touches no entry.
  std::uint64_t round_ = 1;
};

}  // namespace quillby

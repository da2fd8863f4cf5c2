/*
 * Turns a rounded rectangle with fill, border and shadow into draw commands, with the textures
 * kept between calls. The shape is shrunk to a small version, which is rasterised from SVG once
 * and shared by larger sizes of the same look. That version is cut into at most nine pieces placed
 * at full size, with edges swapped for strips stretched beforehand and an opaque middle for a
 * plain fill. Finished lists are remembered at the origin and moved on request. Each request
 * stamps its entries with the current round, which trim() spares before it starts the next.
 */
#include "platform/desktop/ShapeCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/desktop/SvgRaster.hpp"
#include "platform/engine/HexColour.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {
namespace {

// Red is the top byte and alpha the lowest: 0xFF800040 gives red 1, green about 0.5, blue 0 and
// alpha about 0.25.
Colour unpacked(std::uint32_t rgba) {
  return {(rgba >> 24) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
          (rgba & 0xFF) / 255.0f};
}

}  // namespace

std::string shapeSvg(const ShapeKey& key) {
  const float radius = key.radiusTenths / 10.0f, border = key.borderTenths / 10.0f;
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << key.width << "' height='"
      << key.height + key.shadow << "'>";
  // The shadow is the same rectangle moved down by `shadow` pixels. SVG paints in document order,
  // so it has to come first to lie under the shape.
  if (key.shadow > 0)
    svg << "<rect x='0' y='" << key.shadow << "' width='" << key.width << "' height='" << key.height
        << "' rx='" << radius << "' " << svgFill(unpacked(key.shadowColour)) << "/>";
  // A stroke is centred on its outline, so the rectangle shrinks by half the border on each side
  // to keep the stroke inside the shape. At width 100, border 2 and radius 8 it starts at 1, is 98
  // wide and has radius 7; the stroke's outer edge is back at 0, 100 and 8.
  svg << "<rect x='" << border / 2 << "' y='" << border / 2 << "' width='" << key.width - border
      << "' height='" << key.height - border << "' rx='" << std::max(0.0f, radius - border / 2)
      << "' " << svgFill(unpacked(key.fill));
  if (border > 0) {
    const Colour stroke = unpacked(key.borderColour);
    svg << " stroke='" << hexColour(stroke) << "' stroke-opacity='" << stroke.a
        << "' stroke-width='" << border << "'";
  }
  svg << "/></svg>";
  return svg.str();
}

namespace {

// How far from each end of a side the shape's pixels change along it: the corners and the
// border's stroke, their soft edge, and along the height the shadow below.
int endOf(const ShapeKey& key, bool vertical) {
  // Tenths are rounded up to whole pixels: a radius of 85 tenths with a thinner border gives 9,
  // and 11 with the two pixels of margin.
  const int corner =
      static_cast<int>(std::ceil(std::max(key.radiusTenths, key.borderTenths) / 10.0));
  return corner + 2 + (vertical ? key.shadow : 0);
}

// A side as cached: both ends and three pixels between them that are alike, the middle one of
// which is stretched (its neighbours alike too, so that filtering blends nothing else in).
int cachedLength(int length, int end) {
  return std::min(length, 2 * end + 3);
}

struct Span {
  int from, length, to, drawn;
};

// The spans of a side of `length` pixels cached at `cached` pixels.
std::vector<Span> spansOf(int length, int cached, int end) {
  // A side too short to shrink is one span, copied unscaled. Otherwise `cached` must be 2 * end +
  // 3, as cachedLength makes it: with end 10, a side of 200 is cached at 23 and gives 11 pixels at
  // 0, one pixel stretched over 178, and 11 pixels at 189.
  if (cached == length) return {{0, length, 0, length}};
  const int middle = end + 1;
  const int after = cached - middle - 1;
  return {{0, middle, 0, middle},
          {middle, 1, middle, length - middle - after},
          {middle + 1, after, length - after, after}};
}

}  // namespace

ShapeKey cachedShapeOf(const ShapeKey& key) {
  ShapeKey cached = key;
  cached.width = cachedLength(key.width, endOf(key, false));
  // The shadow is part of the rasterised height but not of `height`, so it is added for the
  // shrinking and taken off again. Height 100 with shadow 3 and radius 8 has end 13: 103 shrinks
  // to 29, and the key's height is 26.
  cached.height = cachedLength(key.height + key.shadow, endOf(key, true)) - key.shadow;
  return cached;
}

std::vector<ShapePiece> piecesOf(const ShapeKey& key) {
  const ShapeKey cached = cachedShapeOf(key);
  const auto across = spansOf(key.width, cached.width, endOf(key, false));
  const auto down = spansOf(key.height + key.shadow, cached.height + key.shadow, endOf(key, true));
  std::vector<ShapePiece> pieces;
  for (const Span& row : down)
    for (const Span& column : across)
      pieces.push_back({{column.from, row.from, column.length, row.length},
                        {column.to, row.to, column.drawn, row.drawn}});
  return pieces;
}

// Commands are relative to the shape's own corner. The opaque area stays empty unless the fill,
// and the border if there is one, have full alpha; it leaves out the shadow below.
std::vector<DrawCommand> shapeCommands(const ShapeKey& key, SDL_Texture* texture) {
  PixelRect opaque;
  if ((key.fill & 0xFF) == 0xFF && (key.borderTenths == 0 || (key.borderColour & 0xFF) == 0xFF)) {
    // Inside the corners' arcs: a corner of radius r leaves the square r(1 - 1/sqrt 2) in from
    // both sides whole, and one pixel more clears its soft edge.
    const double radius = key.radiusTenths / 10.0;
    // Radius 8 gives 8 * 0.293 = 2.34, rounded up to 3, plus 1: an inset of 4.
    const int inset = static_cast<int>(std::ceil(radius * (1 - 1 / std::sqrt(2.0)))) + 1;
    opaque = {inset, inset, key.width - inset * 2, key.height - inset * 2};
  }
  std::vector<DrawCommand> commands;
  for (const ShapePiece& piece : piecesOf(key)) {
    DrawCommand command;
    command.texture = texture;
    command.source = piece.source;
    command.target = piece.target;
    if (!opaque.empty()) command.opaque = command.target.intersected(opaque);
    // The middle stretched both ways from one pixel of an opaque fill is that fill: a plain fill
    // gives the same pixels without a scaled, blended copy.
    const bool middle = piece.source.width == 1 && piece.source.height == 1;
    if (middle && !command.opaque.empty() && command.opaque == command.target) {
      command.texture = nullptr;
      command.source = {};
      command.colour = key.fill;
    }
    commands.push_back(command);
  }
  return commands;
}

ShapeCache::ShapeCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}

ShapeCache::~ShapeCache() {
  for (auto& [key, entry] : entries_) release(entry);
}

// Leaves `bytes_` alone, so a caller that erases the entry must subtract its bytes itself.
void ShapeCache::release(const Entry& entry) {
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  if (entry.pixels) SDL_FreeSurface(entry.pixels);
}

// Takes over the surface: it is either kept in the entry for cutting strips later or freed here. A
// null surface gives an entry without a texture, which callers still store, so a failure is not
// rasterised and logged again while that entry stays.
ShapeCache::Entry ShapeCache::made(SDL_Surface* surface, bool keepPixels) {
  Entry entry;
  if (surface != nullptr) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // A stretched strip is one pixel all along: filtering it, cut to a window's changed part,
    // would blend the pixels beside it in.
    if (entry.texture != nullptr) SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeNearest);
    // Four bytes a pixel, counted twice when the surface stays beside the texture: 23 x 29 kept is
    // 5336 bytes.
    entry.bytes = static_cast<std::size_t>(surface->w) * surface->h * 4 * (keepPixels ? 2 : 1);
    if (keepPixels)
      entry.pixels = surface;
    else
      SDL_FreeSurface(surface);
  }
  if (entry.texture == nullptr) log_.error("a rounded shape cannot be drawn");
  bytes_ += entry.bytes;
  return entry;
}

// The returned reference, and pointers to it in remembered lists, must stay valid while other
// entries are added, so `entries_` needs a container that does not move its elements.
ShapeCache::Entry& ShapeCache::shapeEntry(const ShapeKey& drawn) {
  const ShapeKey key = cachedShapeOf(drawn);
  auto it = entries_.find({key});
  if (it == entries_.end())
    it = entries_
             .emplace(Cached{key},
                      made(rasteriseSvg(shapeSvg(key), key.width, key.height + key.shadow), true))
             .first;
  it->second.usedInRound = round_;
  return it->second;
}

namespace {

// The strip `source` of a shape's pixels repeated along the side it is one pixel across.
SDL_Surface* stretchedStrip(SDL_Surface* shape, const PixelRect& source, int width, int height) {
  if (shape == nullptr) return nullptr;
  SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, shape->format->format);
  if (strip == nullptr) return nullptr;
  // With blending off, the blit copies colour and alpha as they are; otherwise translucent pixels
  // would be mixed with the strip's empty ones.
  SDL_SetSurfaceBlendMode(shape, SDL_BLENDMODE_NONE);
  SDL_Rect from{source.x, source.y, source.width, source.height};
  for (int at = 0; at < (source.width == 1 ? width : height); ++at) {
    SDL_Rect to{source.width == 1 ? at : 0, source.height == 1 ? at : 0, source.width,
                source.height};
    SDL_BlitSurface(shape, &from, strip, &to);
  }
  return strip;
}

}  // namespace

std::vector<DrawCommand> ShapeCache::commands(const ShapeKey& key, int x, int y) {
  auto found = drawn_.find(key);
  if (found == drawn_.end()) {
    Drawn drawn;
    drawn.commands = commandsAtOrigin(key, drawn.entries);
    found = drawn_.emplace(key, std::move(drawn)).first;
  }
  // A remembered list does not go through shapeEntry or edgeEntry again, so its entries are
  // stamped here. Without this, trim() could free textures that the current round still draws.
  for (Entry* entry : found->second.entries) entry->usedInRound = round_;
  std::vector<DrawCommand> commands = found->second.commands;
  for (DrawCommand& command : commands) {
    command.target.x += x;
    command.target.y += y;
    if (!command.opaque.empty()) {
      command.opaque.x += x;
      command.opaque.y += y;
    }
  }
  return commands;
}

// Fills `entries` with what the commands draw from, for commands() to stamp. A shape without a
// texture gives an empty list, so nothing is drawn for it.
std::vector<DrawCommand> ShapeCache::commandsAtOrigin(const ShapeKey& key,
                                                      std::vector<Entry*>& entries) {
  Entry& shape = shapeEntry(key);
  if (shape.texture == nullptr) return {};
  entries.push_back(&shape);
  std::vector<DrawCommand> commands = shapeCommands(key, shape.texture);
  for (DrawCommand& command : commands) {
    const PixelRect& source = command.source;
    const PixelRect& to = command.target;
    // An edge is stretched along one direction only and keeps its size in the other. Pieces
    // already turned into a plain fill have another texture value and drop out here.
    const bool edge = command.texture == shape.texture &&
                      ((source.width == 1 && to.width > 1 && source.height == to.height) ||
                       (source.height == 1 && to.height > 1 && source.width == to.width));
    if (!edge) continue;
    Entry& stretched = edgeEntry(key, source, to.width, to.height);
    // Without a strip the command still stretches the one pixel out of the shape's texture.
    if (stretched.texture == nullptr) continue;
    entries.push_back(&stretched);
    command.texture = stretched.texture;
    // `source` refers to this field, so it may be cleared only after edgeEntry has read it.
    command.source = {};
  }
  return commands;
}

ShapeCache::Entry& ShapeCache::edgeEntry(const ShapeKey& drawn, const PixelRect& source, int width,
                                         int height) {
  const ShapeKey key = cachedShapeOf(drawn);
  // The drawn size is part of the key, so shapes of different widths share the small version but
  // have their own top and bottom strips.
  const Cached cached{key, source.x, source.y, source.width, source.height, width, height};
  auto it = entries_.find(cached);
  if (it == entries_.end()) {
    SDL_Surface* shape = shapeEntry(drawn).pixels;
    it = entries_.emplace(cached, made(stretchedStrip(shape, source, width, height), false)).first;
  }
  it->second.usedInRound = round_;
  return it->second;
}

bool ShapeCache::trim() {
  bool freed = false;
  // Goes in the container's order, not by age, and stops as soon as the budget is met. Entries of
  // the current round stay even if they alone exceed it.
  for (auto it = entries_.begin(); bytes_ > kBudgetBytes && it != entries_.end();) {
    if (it->second.usedInRound == round_) {
      ++it;
      continue;
    }
    release(it->second);
    bytes_ -= it->second.bytes;
    it = entries_.erase(it);
    freed = true;
    // Remembered lists hold raw pointers to entries and their textures, so they must not outlast
    // an erased entry.
    forgetDrawn();
  }
  ++round_;
  return freed;
}

// Frees by texture, whatever the round or budget. A strip owns its texture, so it can stay when
// the shape it was cut from goes.
void ShapeCache::keepOnly(const std::set<SDL_Texture*>& kept) {
  std::erase_if(entries_, [&](auto& entry) {
    if (kept.contains(entry.second.texture)) return false;
    release(entry.second);
    bytes_ -= entry.second.bytes;
    forgetDrawn();
    return true;
  });
}

}  // namespace quillby

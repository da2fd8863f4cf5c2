#include "platform/desktop/ShapeCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <sstream>

#include "platform/desktop/SvgRaster.hpp"
#include "platform/engine/HexColour.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {
namespace {

Colour unpacked(std::uint32_t rgba) {
  return {(rgba >> 24) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
          (rgba & 0xFF) / 255.0f};
}

std::string svgOf(const ShapeKey& key) {
  const float radius = key.radiusTenths / 10.0f, border = key.borderTenths / 10.0f;
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << key.width << "' height='"
      << key.height + key.shadow << "'>";
  if (key.shadow > 0)
    svg << "<rect x='0' y='" << key.shadow << "' width='" << key.width << "' height='" << key.height
        << "' rx='" << radius << "' " << svgFill(unpacked(key.shadowColour)) << "/>";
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

}  // namespace

ShapeCache::ShapeCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}

ShapeCache::~ShapeCache() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* ShapeCache::texture(const ShapeKey& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    SDL_Surface* surface = rasteriseSvg(svgOf(key), key.width, key.height + key.shadow);
    Entry entry;
    if (surface != nullptr) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.bytes = static_cast<std::size_t>(surface->w) * surface->h * 4;
      SDL_FreeSurface(surface);
    }
    if (entry.texture == nullptr) log_.error("a rounded shape cannot be drawn");
    bytes_ += entry.bytes;
    it = entries_.emplace(key, entry).first;
  }
  it->second.used = true;
  return it->second.texture;
}

bool ShapeCache::trim() {
  bool freed = false;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (bytes_ > kBudgetBytes && !it->second.used) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      bytes_ -= it->second.bytes;
      it = entries_.erase(it);
      freed = true;
    } else {
      it->second.used = false;
      ++it;
    }
  }
  return freed;
}

void ShapeCache::keepOnly(const std::set<SDL_Texture*>& kept) {
  std::erase_if(entries_, [&](auto& entry) {
    if (kept.contains(entry.second.texture)) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    bytes_ -= entry.second.bytes;
    return true;
  });
}

}  // namespace quillby

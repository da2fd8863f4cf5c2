#include "platform/desktop/DrawListPainter.hpp"

#include <SDL.h>

#include "platform/desktop/DrawList.hpp"
#include "platform/desktop/PosedCopies.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace quillby {
namespace {

SDL_Rect sdlRect(const PixelRect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

// An opaque colour covers what lies under it: filled without blending, it gives the same pixels
// and the software renderer fills whole rows at once instead of mixing each pixel.
void setDrawColour(SDL_Renderer* renderer, std::uint32_t rgba) {
  const bool opaque = (rgba & 0xFF) == 0xFF;
  SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                         static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba));
}

// One side of a copy cut to [clipFrom, clipTo): a side copied pixel for pixel moves its source
// with its target; a side stretched from one pixel keeps it.
void cutSide(int& from, int& length, int& to, int& drawn, int clipFrom, int clipTo) {
  const int start = std::max(to, clipFrom), end = std::min(to + drawn, clipTo);
  if (length == drawn) {
    from += start - to;
    length = std::max(0, end - start);
  }
  to = start;
  drawn = std::max(0, end - start);
}

// SDL cuts a stretched copy to the clip by scaling its source, which rounds to nothing when the
// source is one pixel across: a copy stretched from a one-pixel strip (the straight middle of a
// rounded shape) is cut here instead, exactly, since the strip is the same all along.
bool cutStrip(const DrawCommand& command, const PixelRect& clip, SDL_Rect& source,
              SDL_Rect& target) {
  const PixelRect& from = command.source;
  const bool across = from.width == 1 || from.width == command.target.width;
  const bool down = from.height == 1 || from.height == command.target.height;
  if (from.empty() || !across || !down || command.angle != 0 || command.flip != 0) return false;
  if (from.width == command.target.width && from.height == command.target.height) return false;
  source = sdlRect(from);
  target = sdlRect(command.target);
  cutSide(source.x, source.w, target.x, target.w, clip.x, clip.x + clip.width);
  cutSide(source.y, source.h, target.y, target.h, clip.y, clip.y + clip.height);
  return true;
}

// 0 when drawn, negative when the renderer refused the command.
int paintCommand(SDL_Renderer* renderer, const DrawCommand& command, const PixelRect& clip) {
  SDL_Rect target = sdlRect(command.target);
  if (!command.vertices.empty()) {
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(command.vertices.size());
    for (const Vertex& corner : command.vertices)
      vertices.push_back(
          {{corner.x, corner.y},
           {static_cast<Uint8>(corner.colour >> 24), static_cast<Uint8>(corner.colour >> 16),
            static_cast<Uint8>(corner.colour >> 8), static_cast<Uint8>(corner.colour)},
           {0, 0}});
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return SDL_RenderGeometry(renderer, command.texture, vertices.data(),
                              static_cast<int>(vertices.size()), command.indices.data(),
                              static_cast<int>(command.indices.size()));
  }
  if (command.texture == nullptr) {
    setDrawColour(renderer, command.colour);
    return SDL_RenderFillRect(renderer, &target);
  }
  SDL_SetTextureColorMod(command.texture, static_cast<Uint8>(command.colour >> 24),
                         static_cast<Uint8>(command.colour >> 16),
                         static_cast<Uint8>(command.colour >> 8));
  SDL_SetTextureAlphaMod(command.texture, static_cast<Uint8>(command.colour));
  SDL_Rect source = sdlRect(command.source);
  const SDL_Rect* from = command.source.empty() ? nullptr : &source;
  if (cutStrip(command, clip, source, target) && (target.w <= 0 || target.h <= 0)) return 0;
  if (command.angle == 0 && command.flip == 0)
    return SDL_RenderCopy(renderer, command.texture, from, &target);
  const SDL_Point pivot{command.pivotX, command.pivotY};
  return SDL_RenderCopyEx(renderer, command.texture, from, &target, command.angle,
                          command.pivoted ? &pivot : nullptr,
                          static_cast<SDL_RendererFlip>(command.flip));
}

void setClip(SDL_Renderer* renderer, const PixelRect& clip) {
  const SDL_Rect rect = sdlRect(clip);
  SDL_RenderSetClipRect(renderer, &rect);
}

// A texture copied at its own size, untinted and unturned, whose inside is known to be opaque.
bool hasOpaqueInside(const DrawCommand& command) {
  if (command.texture == nullptr || !command.vertices.empty() || command.opaque.empty() ||
      command.angle != 0 || command.flip != 0 || command.colour != 0xFFFFFFFF)
    return false;
  int width = 0, height = 0;
  if (SDL_QueryTexture(command.texture, nullptr, nullptr, &width, &height) != 0) return false;
  if (!command.source.empty()) width = command.source.width, height = command.source.height;
  return width == command.target.width && height == command.target.height;
}

// Where `clip` lies inside the command's opaque part, its pixels replace what is under them:
// copied without blending they come out the same, without mixing each one. The rim around that
// part is blended as usual. Leaves the renderer's clip set anywhere inside `clip`.
int paintOpaqueInside(SDL_Renderer* renderer, const DrawCommand& command, const PixelRect& clip) {
  const PixelRect inside = clip.intersected(command.opaque);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(command.texture, &blend);
  setClip(renderer, inside);
  SDL_SetTextureBlendMode(command.texture, SDL_BLENDMODE_NONE);
  int refused = paintCommand(renderer, command, inside) != 0 ? 1 : 0;
  SDL_SetTextureBlendMode(command.texture, blend);
  const int insideBottom = inside.y + inside.height, clipBottom = clip.y + clip.height;
  const int insideRight = inside.x + inside.width, clipRight = clip.x + clip.width;
  const PixelRect rim[] = {{clip.x, clip.y, clip.width, inside.y - clip.y},
                           {clip.x, insideBottom, clip.width, clipBottom - insideBottom},
                           {clip.x, inside.y, inside.x - clip.x, inside.height},
                           {insideRight, inside.y, clipRight - insideRight, inside.height}};
  for (const PixelRect& strip : rim) {
    if (!bounds(command).intersects(strip)) continue;
    setClip(renderer, strip);
    if (paintCommand(renderer, command, strip) != 0) ++refused;
  }
  return refused;
}

// The last command whose opaque part covers all of the area: it paints over everything before it
// there, the background too, so the area is painted from it on.
std::optional<std::size_t> lastCovering(const std::vector<const DrawCommand*>& visible,
                                        const PixelRect& area) {
  for (std::size_t index = visible.size(); index-- > 0;)
    if (visible[index]->opaque.contains(area)) return index;
  return std::nullopt;
}

int paintArea(SDL_Renderer* renderer, const DrawList& list,
              const std::vector<const DrawCommand*>& visible, const PixelRect& area,
              const PosedCopies* posed) {
  if (area.empty()) return 0;
  int refused = 0;
  setClip(renderer, area);
  const std::optional<std::size_t> covering = lastCovering(visible, area);
  if (!covering) {
    setDrawColour(renderer, list.background());
    const SDL_Rect whole = sdlRect(area);
    SDL_RenderFillRect(renderer, &whole);
  }
  PixelRect clipSet = area;
  DrawCommand copy;
  for (const DrawCommand* listed : std::span(visible).subspan(covering.value_or(0))) {
    const DrawCommand* command = posed ? &posed->drawnAs(*listed, copy) : listed;
    const PixelRect clip = command->clipped ? area.intersected(command->clip) : area;
    if (!bounds(*command).intersects(clip)) continue;
    if (hasOpaqueInside(*command) && clip.intersects(command->opaque)) {
      refused += paintOpaqueInside(renderer, *command, clip);
      clipSet = {};
      continue;
    }
    if (clip != clipSet) {
      setClip(renderer, clip);
      clipSet = clip;
    }
    if (paintCommand(renderer, *command, clip) != 0) ++refused;
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  return refused;
}

}  // namespace

int paint(SDL_Renderer* renderer, const DrawList& list, const PixelRect& area, PosedCopies* posed) {
  return paint(renderer, list, std::vector<PixelRect>{area}, posed);
}

int paint(SDL_Renderer* renderer, const DrawList& list, const std::vector<PixelRect>& areas,
          PosedCopies* posed) {
  if (areas.empty()) return 0;
  const auto visible = list.visibleIn(areas);
  if (posed != nullptr) posed->prepare(visible);
  int refused = 0;
  for (const PixelRect& area : areas) refused += paintArea(renderer, list, visible, area, posed);
  return refused;
}

}  // namespace quillby

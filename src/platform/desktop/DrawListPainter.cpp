#include "platform/desktop/DrawListPainter.hpp"

#include <SDL.h>

#include "platform/desktop/DrawList.hpp"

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

// 0 when drawn, negative when the renderer refused the command.
int paintCommand(SDL_Renderer* renderer, const DrawCommand& command) {
  const SDL_Rect target = sdlRect(command.target);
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
  const SDL_Rect source = sdlRect(command.source);
  const SDL_Rect* from = command.source.empty() ? nullptr : &source;
  if (command.angle == 0 && command.flip == 0)
    return SDL_RenderCopy(renderer, command.texture, from, &target);
  const SDL_Point pivot{command.pivotX, command.pivotY};
  return SDL_RenderCopyEx(renderer, command.texture, from, &target, command.angle,
                          command.pivoted ? &pivot : nullptr,
                          static_cast<SDL_RendererFlip>(command.flip));
}

int paintArea(SDL_Renderer* renderer, const DrawList& list,
              const std::vector<const DrawCommand*>& visible, const PixelRect& area) {
  if (area.empty()) return 0;
  int refused = 0;
  const SDL_Rect whole = sdlRect(area);
  SDL_RenderSetClipRect(renderer, &whole);
  setDrawColour(renderer, list.background());
  SDL_RenderFillRect(renderer, &whole);
  PixelRect clipSet = area;
  for (const DrawCommand* command : visible) {
    const PixelRect clip = command->clipped ? area.intersected(command->clip) : area;
    if (!bounds(*command).intersects(clip)) continue;
    if (clip != clipSet) {
      const SDL_Rect rect = sdlRect(clip);
      SDL_RenderSetClipRect(renderer, &rect);
      clipSet = clip;
    }
    if (paintCommand(renderer, *command) != 0) ++refused;
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  return refused;
}

}  // namespace

int paint(SDL_Renderer* renderer, const DrawList& list, const PixelRect& area) {
  return paint(renderer, list, std::vector<PixelRect>{area});
}

int paint(SDL_Renderer* renderer, const DrawList& list, const std::vector<PixelRect>& areas) {
  if (areas.empty()) return 0;
  const auto visible = list.visible();
  int refused = 0;
  for (const PixelRect& area : areas) refused += paintArea(renderer, list, visible, area);
  return refused;
}

}  // namespace quillby

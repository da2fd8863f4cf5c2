#include "platform/desktop/SdlKitDrawing.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Line.hpp"

namespace quillby {
namespace {

SDL_Color sdlColour(Colour colour) {
  const auto channel = [](float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
}

SDL_Rect sdlRect(Rect rect) {
  return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
          static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

Rect clipOf(SDL_Renderer* renderer) {
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer, &clip);
  return {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
          static_cast<float>(clip.h)};
}

}  // namespace

// A fan from the middle of the line: the middle takes the mean colour, each end's points their
// end's colour, so the colour runs evenly from one end to the other.
void drawLine(SDL_Renderer* renderer, const Line& line, float scale) {
  if (line.width <= 0 || (line.startColour.a <= 0 && line.endColour.a <= 0)) return;
  const std::vector<Vec2> outline = line.outline();
  const Colour& a = line.startColour;
  const Colour& b = line.endColour;
  const Colour middle{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2};
  const Vec2 centre = (line.from + line.to) * 0.5f;
  std::vector<SDL_Vertex> vertices;
  vertices.push_back({{centre.x * scale, centre.y * scale}, sdlColour(middle), {0, 0}});
  for (std::size_t i = 0; i < outline.size(); ++i)
    vertices.push_back({{outline[i].x * scale, outline[i].y * scale},
                        sdlColour(i < static_cast<std::size_t>(Line::capPoints) ? a : b),
                        {0, 0}});
  std::vector<int> indices;
  const int around = static_cast<int>(outline.size());
  for (int i = 0; i < around; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % around});
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

SdlClip::SdlClip(SDL_Renderer* renderer, Rect pixels)
    : renderer_(renderer), hadClip_(SDL_RenderIsClipEnabled(renderer)), before_(clipOf(renderer)) {
  const Rect clip = hadClip_ ? pixels.intersection(before_) : pixels;
  const SDL_Rect area = sdlRect(clip);
  // An empty clip rect would turn clipping off: clip to a point off the target instead.
  const SDL_Rect nothing{-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, area.w > 0 && area.h > 0 ? &area : &nothing);
}

SdlClip::~SdlClip() {
  const SDL_Rect before = sdlRect(before_);
  SDL_RenderSetClipRect(renderer_, hadClip_ ? &before : nullptr);
}

bool insideClip(SDL_Renderer* renderer, Rect pixels) {
  if (!SDL_RenderIsClipEnabled(renderer)) return true;
  return pixels.intersects(clipOf(renderer));
}

}  // namespace quillby

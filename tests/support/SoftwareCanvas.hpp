#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/desktop/DrawList.hpp"

namespace quillby {

constexpr int kCanvasSize = 64;

// SDL's software renderer on a window-format surface, with a texture of soft-edged, partly clear
// pixels to copy: what the renderer does with their coverage is what a test compares, pixel by
// pixel.
struct SoftwareCanvas {
  SoftwareCanvas() {
    surface =
        SDL_CreateRGBSurfaceWithFormat(0, kCanvasSize, kCanvasSize, 32, SDL_PIXELFORMAT_RGB888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    constexpr int width = 24, height = 17;
    std::vector<std::uint32_t> pixels(width * height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::uint32_t alpha = x < 3 ? 0 : std::min(255, 40 + x * 12 + y * 3);
        pixels[y * width + x] = (static_cast<std::uint32_t>(x * 10) << 24) |
                                (static_cast<std::uint32_t>(255 - y * 14) << 16) |
                                (static_cast<std::uint32_t>((x * y) & 0xFF) << 8) | alpha;
      }
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, width,
                                height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
  ~SoftwareCanvas() {
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // The list of a frame: a striped background, then `command` on this canvas's texture.
  DrawList frame(DrawCommand command) const {
    DrawList list;
    list.begin(kCanvasSize, kCanvasSize, 0x204060FF);
    for (int stripe = 0; stripe < kCanvasSize; stripe += 8) {
      DrawCommand fill;
      fill.target = {stripe, 0, 4, kCanvasSize};
      fill.colour = 0xE0C020FF;
      list.add(fill);
    }
    command.texture = texture;
    list.add(command);
    return list;
  }
  // The picture drawn so far.
  SDL_Surface* picture() const {
    SDL_RenderFlush(renderer);
    return surface;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};

// The largest difference of one channel between two pictures of one size and pixel format, over
// the channels the format has: 0 when they are the same.
inline int largestDifference(SDL_Surface* one, SDL_Surface* other) {
  const SDL_PixelFormat& format = *one->format;
  const std::pair<std::uint32_t, int> channels[] = {{format.Rmask, format.Rshift},
                                                    {format.Gmask, format.Gshift},
                                                    {format.Bmask, format.Bshift},
                                                    {format.Amask, format.Ashift}};
  int largest = 0;
  for (int y = 0; y < one->h; ++y)
    for (int x = 0; x < one->w; ++x) {
      const auto at = [x, y](SDL_Surface* picture) {
        return reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch)[x];
      };
      const std::uint32_t mine = at(one), theirs = at(other);
      for (const auto& [mask, shift] : channels) {
        if (mask == 0) continue;
        const int difference =
            static_cast<int>((mine & mask) >> shift) - static_cast<int>((theirs & mask) >> shift);
        largest = std::max(largest, std::abs(difference));
      }
    }
  return largest;
}

}  // namespace quillby

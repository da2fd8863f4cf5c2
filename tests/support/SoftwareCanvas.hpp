#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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
  std::vector<std::uint32_t> pixels() const {
    SDL_RenderFlush(renderer);
    std::vector<std::uint32_t> all;
    for (int y = 0; y < kCanvasSize; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < kCanvasSize; ++x)
        all.push_back(reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF);
    }
    return all;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};

// The largest difference of one channel between two pictures of one size: 0 when they are the
// same.
inline int worstDifference(const std::vector<std::uint32_t>& one,
                           const std::vector<std::uint32_t>& other) {
  int worst = 0;
  for (std::size_t i = 0; i < one.size(); ++i)
    for (const int shift : {0, 8, 16}) {
      const int mine = static_cast<int>((one[i] >> shift) & 0xFF);
      const int theirs = static_cast<int>((other.at(i) >> shift) & 0xFF);
      worst = std::max(worst, std::abs(mine - theirs));
    }
  return worst;
}

}  // namespace quillby

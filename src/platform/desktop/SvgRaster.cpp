/*
 * Reads an SVG into a surface, can stretch that surface to another size, uploads its painted part
 * as a texture and builds the command that draws it. Surfaces pass through by ownership: the
 * stretching and cropping steps consume the one they are given, so a caller keeps only what comes
 * back. A null surface passes through both steps, so a failed read ends as a picture with a null
 * texture. The crop offset recorded at upload is what later puts the smaller texture back in its
 * place within the whole picture.
 */
#include "platform/desktop/SvgRaster.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace quillby {
namespace {

// The smallest rect holding every pixel that is not fully clear.
PixelRect paintedBounds(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  // Without a 32-bit pixel and an alpha channel no pixel can be told clear, so the whole surface
  // counts as painted.
  if (format->BytesPerPixel != 4 || format->Amask == 0) return {0, 0, surface->w, surface->h};
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    // Rows are stepped in bytes by the pitch, which may be more than four times the width.
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & format->Amask) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  SDL_UnlockSurface(surface);
  // No pixel moved `right` from -1: the empty rect tells the caller to make no texture.
  if (right < 0) return {};
  // Both ends are inclusive, hence the 1: columns 3 to 7 are 5 wide.
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

SDL_Surface* rasteriseSvg(const std::string& svg, int width, int height) {
  if (svg.empty()) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  // The loader leaves the stream open, so it is closed here whether or not the read succeeded.
  SDL_RWclose(source);
  if (surface == nullptr || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return converted;
}

SDL_Surface* stretchedTo(SDL_Surface* surface, int width, int height) {
  if (surface == nullptr || (surface->w == width && surface->h == height)) return surface;
  // The renderer stretches 32-bit pixels with its linear filter: the same filter here gives the
  // same pixels.
  SDL_Surface* source = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (source == nullptr) return nullptr;
  SDL_Surface* stretched =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (stretched != nullptr && SDL_SoftStretchLinear(source, nullptr, stretched, nullptr) != 0) {
    SDL_FreeSurface(stretched);
    stretched = nullptr;
  }
  SDL_FreeSurface(source);
  return stretched;
}

CroppedTexture croppedTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  CroppedTexture picture;
  if (surface == nullptr) return picture;
  picture.width = surface->w;
  picture.height = surface->h;
  picture.painted = paintedBounds(surface);
  if (!picture.painted.empty()) {
    const SDL_Rect part{picture.painted.x, picture.painted.y, picture.painted.width,
                        picture.painted.height};
    SDL_Surface* cropped =
        SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, surface->format->format);
    if (cropped != nullptr) {
      // A blended blit onto the clear surface would multiply the colours by their alpha, darkening
      // soft edges; this copies them unchanged.
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(surface, &part, cropped, nullptr);
      picture.texture = SDL_CreateTextureFromSurface(renderer, cropped);
      SDL_FreeSurface(cropped);
    }
  }
  SDL_FreeSurface(surface);
  return picture;
}

DrawCommand croppedCommand(const CroppedTexture& picture, PixelRect target, bool mirrored,
                           float angle, int pivotX, int pivotY) {
  const double scaleX = static_cast<double>(target.width) / picture.width;
  const double scaleY = static_cast<double>(target.height) / picture.height;
  const PixelRect& painted = picture.painted;
  // Mirroring swaps the clear margins: in a picture 100 wide, a part at 10 that is 30 wide starts
  // at 60.
  const int from = mirrored ? picture.width - painted.x - painted.width : painted.x;
  const int left = static_cast<int>(std::lround(from * scaleX));
  // Both edges are rounded and the size is their difference, so parts that meet in the picture
  // still meet when scaled. At half scale the part from 60 to 90 covers 30 to 45.
  const int right = static_cast<int>(std::lround((from + painted.width) * scaleX));
  const int top = static_cast<int>(std::lround(painted.y * scaleY));
  const int bottom = static_cast<int>(std::lround((painted.y + painted.height) * scaleY));
  DrawCommand command;
  command.texture = picture.texture;
  command.target = {target.x + left, target.y + top, right - left, bottom - top};
  command.angle = angle;
  command.pivoted = true;
  // The pivot is given from the whole target's corner but used from the cropped one's, so it may
  // be negative: 25 with `left` 30 becomes -5.
  command.pivotX = pivotX - left;
  command.pivotY = pivotY - top;
  command.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  command.posed = true;
  return command;
}

}  // namespace quillby

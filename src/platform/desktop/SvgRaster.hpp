#pragma once

#include <string>

#include "platform/desktop/DrawList.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace quillby {

// An SVG text rasterised at `width` x `height` pixels; null when it cannot be read. The pixels are
// ARGB8888, the window's own order of colours: SDL's software renderer blends those onto the
// window along its fast path, while the rasteriser's own order takes the generic one, at about
// one and a half times the work per pixel (twice, copied without blending).
SDL_Surface* rasteriseSvg(const std::string& svg, int width, int height);

// `surface` stretched to `width` x `height` (and freed), as the renderer would stretch it when
// copying it to a rect of that size: a picture whose size is a pixel off the rect it is drawn in
// is stretched once, not at every frame. Returned as it is when it has that size already.
SDL_Surface* stretchedTo(SDL_Surface* surface, int width, int height);

// A picture's texture holding only its painted part: `painted` is where that part lies in the
// whole picture of `width` x `height` pixels. A figure's layers are drawn on the figure's whole
// canvas and are mostly clear; drawing only their painted part saves most of their pixels.
struct CroppedTexture {
  SDL_Texture* texture = nullptr;
  PixelRect painted;
  int width = 0, height = 0;
};

// Crops `surface` (32 bits a pixel, with alpha) to its painted part and makes it a texture; the
// surface is freed. A picture with nothing painted keeps a null texture.
CroppedTexture croppedTexture(SDL_Renderer* renderer, SDL_Surface* surface);

// A command drawing `picture` as if the whole picture filled `target`, mirrored left to right
// when `mirrored`, turned by `angle` degrees about `pivotX`, `pivotY` (relative to `target`).
DrawCommand croppedCommand(const CroppedTexture& picture, PixelRect target, bool mirrored,
                           float angle, int pivotX, int pivotY);

}  // namespace quillby

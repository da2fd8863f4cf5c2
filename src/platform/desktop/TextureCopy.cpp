/*
 * Redirects the renderer into a new texture for the length of one callback, then puts back the
 * previous target and both blend modes before judging the result.
 */
#include "platform/desktop/TextureCopy.hpp"

#include <SDL.h>

namespace quillby {

SDL_Texture* copyOfTexture(SDL_Renderer* renderer, SDL_Texture* source, int width, int height,
                           std::uint32_t rgb, const std::function<int()>& copy) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  if (texture == nullptr) return nullptr;
  SDL_Texture* shown = SDL_GetRenderTarget(renderer);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND, drawBlend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_GetRenderDrawBlendMode(renderer, &drawBlend);
  int drawn = SDL_SetRenderTarget(renderer, texture);
  if (drawn == 0) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // Blending onto the clear texture would apply alpha here and again at each later draw: white
    // at alpha 128 would be stored as grey 128.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    // The casts keep the low byte: 0xFF8040 gives 0xFF, 0x80 and 0x40.
    SDL_SetTextureColorMod(source, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb));
    SDL_SetTextureAlphaMod(source, 255);
    drawn = copy();
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetRenderDrawBlendMode(renderer, drawBlend);
    SDL_SetRenderTarget(renderer, shown);
  }
  // Reached when either the target switch or the callback failed; by now the renderer no longer
  // draws into the texture being destroyed.
  if (drawn != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, blend);
  return texture;
}

SDL_Texture* tintedCopy(SDL_Renderer* renderer, SDL_Texture* source, std::uint32_t rgb) {
  int width = 0, height = 0;
  if (source == nullptr || SDL_QueryTexture(source, nullptr, nullptr, &width, &height) != 0)
    return nullptr;
  return copyOfTexture(renderer, source, width, height, rgb,
                       [&] { return SDL_RenderCopy(renderer, source, nullptr, nullptr); });
}

}  // namespace quillby

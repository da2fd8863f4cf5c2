/*
 * Keeps one texture per picture revision, so pixels are uploaded again only under a new revision
 * or after their texture was dropped. textureOf marks what a frame uses; endFrame, called after
 * the frame's objects, frees the unmarked entries and clears the marks.
 */
#include "platform/desktop/SdlPixelTextures.hpp"

#include <SDL.h>

#include "platform/engine/Picture.hpp"

namespace quillby {

SdlPixelTextures::~SdlPixelTextures() {
  for (auto& [revision, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SdlPixelTextures::textureOf(const Picture* picture) {
  if (picture == nullptr || picture->empty()) return nullptr;
  if (auto it = textures_.find(picture->revision); it != textures_.end()) {
    it->second.drawn = true;
    return it->second.texture;
  }
  SDL_Texture* texture = SDL_CreateTexture(
      renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture->width, picture->height);
  if (texture != nullptr) {
    SDL_UpdateTexture(texture, nullptr, picture->rgba.data(), picture->width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  // A failed creation is stored as null too, so it is not tried again while frames keep asking for
  // this revision.
  textures_[picture->revision] = {texture, true};
  return texture;
}

std::vector<SDL_Texture*> SdlPixelTextures::endFrame() {
  std::vector<SDL_Texture*> freed;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.drawn) {
      it->second.drawn = false;
      ++it;
      continue;
    }
    if (it->second.texture) {
      SDL_DestroyTexture(it->second.texture);
      // The pointer is already dead: callers may compare it, not use it.
      freed.push_back(it->second.texture);
    }
    it = textures_.erase(it);
  }
  return freed;
}

}  // namespace quillby

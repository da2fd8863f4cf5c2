#pragma once

#include <cstdint>
#include <map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace quillby {

struct Picture;

// Textures of pictures given as pixels (picture files, camera previews), uploaded once per
// content and dropped when a frame no longer draws them: a preview fed each frame keeps one.
class SdlPixelTextures final {
 public:
  explicit SdlPixelTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlPixelTextures();
  SdlPixelTextures(const SdlPixelTextures&) = delete;
  SdlPixelTextures& operator=(const SdlPixelTextures&) = delete;

  // Null for an empty picture.
  SDL_Texture* textureOf(const Picture* picture);
  // Frees the textures this frame did not draw; returns them (their addresses may come back).
  std::vector<SDL_Texture*> endFrame();

 private:
  struct Entry {
    SDL_Texture* texture;
    bool drawn;
  };
  SDL_Renderer* renderer_;
  std::map<std::uint64_t, Entry> textures_;
};

}  // namespace quillby

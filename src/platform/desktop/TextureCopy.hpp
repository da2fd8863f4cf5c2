#pragma once

#include <cstdint>
#include <functional>

struct SDL_Renderer;
struct SDL_Texture;

namespace quillby {

// A new texture of `width` x `height` holding what `copy` draws of `source` into it with the
// renderer: the texture starts clear and `source` is drawn without blending, tinted by `rgb`
// (0xRRGGBB), so that the new texture holds its pixels and their coverage as they are, and it
// blends as `source` does. `copy` returns what SDL's copy returned. Null when the renderer cannot
// draw into a texture or the copy fails.
SDL_Texture* copyOfTexture(SDL_Renderer* renderer, SDL_Texture* source, int width, int height,
                           std::uint32_t rgb, const std::function<int()>& copy);

// `source` tinted by `rgb` once, in a texture of its own: copying it is then a plain copy, where
// copying `source` tinted modulates every pixel at every frame.
SDL_Texture* tintedCopy(SDL_Renderer* renderer, SDL_Texture* source, std::uint32_t rgb);

}  // namespace quillby

#pragma once

#include <vector>

struct SDL_Renderer;

namespace quillby {

class DrawList;
struct PixelRect;

// Draws a frame's list into `area` of the renderer's back buffer (the rest is left as it is): the
// background, then every command not hidden under a later opaque one. Returns how many commands
// the renderer refused (a freed texture, for one); 0 when all were drawn.
int paint(SDL_Renderer* renderer, const DrawList& list, const PixelRect& area);
// The same for each of `areas` (parts of the window that do not overlap), in one pass over the
// list's visible commands.
int paint(SDL_Renderer* renderer, const DrawList& list, const std::vector<PixelRect>& areas);

}  // namespace quillby

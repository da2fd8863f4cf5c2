#pragma once

#include <vector>

struct SDL_Renderer;

namespace quillby {

class DrawList;
class PosedCopies;
struct PixelRect;

// Draws a frame's list into `area` of the renderer's back buffer (the rest is left as it is): the
// background, then every command not hidden under a later opaque one. Returns how many commands
// the renderer refused (a freed texture, for one); 0 when all were drawn. With `posed`, a
// figure's turned, mirrored or squashed parts are drawn from the copies it keeps of their poses
// (made here when missing).
int paint(SDL_Renderer* renderer, const DrawList& list, const PixelRect& area,
          PosedCopies* posed = nullptr);
// The same for each of `areas` (parts of the window that do not overlap), in one pass over the
// list's visible commands.
int paint(SDL_Renderer* renderer, const DrawList& list, const std::vector<PixelRect>& areas,
          PosedCopies* posed = nullptr);

}  // namespace quillby

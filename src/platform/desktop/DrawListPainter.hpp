#pragma once

#include <vector>

struct SDL_Renderer;

namespace quillby {

class DrawList;
class TurnedCopies;
struct PixelRect;

// Draws a frame's list into `area` of the renderer's back buffer (the rest is left as it is): the
// background, then every command not hidden under a later opaque one. Returns how many commands
// the renderer refused (a freed texture, for one); 0 when all were drawn. With `turned`, turned
// and mirrored copies are drawn from the turned copies it keeps (made here when missing).
int paint(SDL_Renderer* renderer, const DrawList& list, const PixelRect& area,
          TurnedCopies* turned = nullptr);
// The same for each of `areas` (parts of the window that do not overlap), in one pass over the
// list's visible commands.
int paint(SDL_Renderer* renderer, const DrawList& list, const std::vector<PixelRect>& areas,
          TurnedCopies* turned = nullptr);

}  // namespace quillby

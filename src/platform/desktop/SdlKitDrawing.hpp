#pragma once

#include "platform/engine/Geometry.hpp"

struct SDL_Renderer;

namespace quillby {

class Line;

// A line as a quad with its start colour at one end and its end colour at the other.
void drawLine(SDL_Renderer* renderer, const Line& line, float scale);

// Clips drawing to `pixels` (inside any clip already set) while it lives, as a scroll view does
// for its content; the clip before is set again at the end.
class SdlClip final {
 public:
  SdlClip(SDL_Renderer* renderer, Rect pixels);
  ~SdlClip();
  SdlClip(const SdlClip&) = delete;
  SdlClip& operator=(const SdlClip&) = delete;

 private:
  SDL_Renderer* renderer_;
  bool hadClip_;
  Rect before_;
};

// False when a clip is set and `pixels` lies wholly outside it: such an object (a row scrolled
// out of its view) and what it holds need no drawing.
bool insideClip(SDL_Renderer* renderer, Rect pixels);

}  // namespace quillby

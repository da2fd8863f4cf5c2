#pragma once

#include "platform/engine/Geometry.hpp"

namespace quillby {

class DrawList;
class Line;

// A line as a fan of triangles with its start colour at one end and its end colour at the other.
void drawLine(DrawList& list, const Line& line, float scale);

// Clips what is added to `list` to `pixels` (inside any clip already set) while it lives, as a
// scroll view does for its content; the clip before applies again at the end.
class DrawClip final {
 public:
  DrawClip(DrawList& list, Rect pixels);
  ~DrawClip();
  DrawClip(const DrawClip&) = delete;
  DrawClip& operator=(const DrawClip&) = delete;

 private:
  DrawList& list_;
};

// False when a clip is set and `pixels` lies wholly outside it: such an object (a row scrolled
// out of its view) and what it holds need no drawing.
bool insideClip(const DrawList& list, Rect pixels);

}  // namespace quillby

/*
 * Turns rectangles, lines and clip areas from float coordinates into the whole-pixel values a
 * DrawList takes. drawLine scales the line's outline itself, while DrawClip and insideClip expect
 * rectangles already in pixels and round them in the same way, so a visibility test agrees with
 * the clip it is tested against.
 */
#include "platform/desktop/SdlKitDrawing.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/desktop/DrawList.hpp"
#include "platform/engine/Line.hpp"

namespace quillby {
namespace {

// Red ends up in the top byte and alpha in the lowest. Clamping comes before the conversion, so
// 1.2 gives 255 and 0.5 gives 128.
std::uint32_t packedColour(Colour colour) {
  const auto channel = [](float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return (channel(colour.r) << 24) | (channel(colour.g) << 16) | (channel(colour.b) << 8) |
         channel(colour.a);
}

PixelRect pixelRectOf(Rect rect) {
  return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
          static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

}  // namespace

// A fan from the middle of the line: the middle takes the mean colour, each end's points their
// end's colour, so the colour runs evenly from one end to the other.
void drawLine(DrawList& list, const Line& line, float scale) {
  if (line.width <= 0 || (line.startColour.a <= 0 && line.endColour.a <= 0)) return;
  const std::vector<Vec2> outline = line.outline();
  if (outline.empty()) return;
  const Colour& a = line.startColour;
  const Colour& b = line.endColour;
  const Colour middle{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2};
  const Vec2 centre = (line.from + line.to) * 0.5f;
  DrawCommand command;
  command.vertices.push_back({centre.x * scale, centre.y * scale, packedColour(middle)});
  float left = centre.x * scale, right = left, top = centre.y * scale, bottom = top;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 at = outline[i] * scale;
    // The first Line::capPoints outline points take the start colour and the rest take the end
    // colour.
    command.vertices.push_back(
        {at.x, at.y, packedColour(i < static_cast<std::size_t>(Line::capPoints) ? a : b)});
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    top = std::min(top, at.y);
    bottom = std::max(bottom, at.y);
  }
  const int around = static_cast<int>(outline.size());
  // Vertex 0 is the centre, so outline point i is vertex i + 1. The modulo closes the fan: with 8
  // points the last triangle is 0, 8, 1.
  for (int i = 0; i < around; ++i)
    command.indices.insert(command.indices.end(), {0, 1 + i, 1 + (i + 1) % around});
  // Floor and ceiling widen the box to whole pixels: 10.2 to 20.5 gives x 10 and width 12.
  const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
  command.target = {x, y, static_cast<int>(std::ceil(right)) - x + 1,
                    static_cast<int>(std::ceil(bottom)) - y + 1};
  list.add(std::move(command));
}

DrawClip::DrawClip(DrawList& list, Rect pixels) : list_(list) {
  list_.pushClip(pixelRectOf(pixels));
}

DrawClip::~DrawClip() {
  list_.popClip();
}

bool insideClip(const DrawList& list, Rect pixels) {
  const PixelRect* clip = list.clip();
  return clip == nullptr || clip->intersects(pixelRectOf(pixels));
}

}  // namespace quillby

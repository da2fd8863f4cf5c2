#pragma once

#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Geometry.hpp"

namespace quillby {

// A straight stroke between two canvas points, `width` canvas units wide, its colour going from
// `startColour` at `from` to `endColour` at `to`. Drawn where its object stands in the drawing
// order, so a line on a late child lies over the objects before it (a found word on the grid).
class Line final : public Component {
 public:
  Vec2 from;
  Vec2 to;
  float width = 12;
  Colour startColour{1, 0.45f, 0.38f, 0.8f};
  Colour endColour{1, 0.45f, 0.38f, 0.8f};

  void setColour(Colour colour) { startColour = endColour = colour; }
  // The stroke's outline with round ends, a convex polygon going round: first the half circle
  // about `from`, then the one about `to`, `capPoints` points each.
  static constexpr int capPoints = 9;
  std::vector<Vec2> outline() const;

  std::unique_ptr<Component> cloneFor(GameObject&) const override {
    return std::make_unique<Line>(*this);
  }
};

}  // namespace quillby

#include "platform/engine/Line.hpp"

#include <cmath>
#include <utility>

namespace quillby {

std::vector<Vec2> Line::outline() const {
  const Vec2 along = to - from;
  const float length = std::hypot(along.x, along.y);
  // A line of no length is a round dot the width of the stroke.
  const float angle = length > 0 ? std::atan2(along.y, along.x) : 0;
  const float radius = width / 2;
  constexpr float pi = 3.14159265358979f;
  std::vector<Vec2> points;
  points.reserve(capPoints * 2);
  for (const auto& [centre, start] :
       {std::pair{from, angle + pi / 2}, std::pair{to, angle - pi / 2}})
    for (int i = 0; i < capPoints; ++i) {
      const float turn = start + pi * static_cast<float>(i) / (capPoints - 1);
      points.push_back({centre.x + radius * std::cos(turn), centre.y + radius * std::sin(turn)});
    }
  return points;
}

}  // namespace quillby

#pragma once

#include <cmath>

#include "platform/engine/Geometry.hpp"

namespace quillby {

class GameObject;

// Where a press is in its life: where it began, where the pointer is now and how far it moved.
struct PointerEvent {
  Vec2 pressPosition;
  Vec2 position;
  GameObject* pressed = nullptr;  // the object the press began on
  GameObject* over = nullptr;     // the pointer-following object under the pointer now, if any

  Vec2 moved() const { return position - pressPosition; }
  float distance() const { return std::hypot(moved().x, moved().y); }
};

// A component that follows presses. The engine tells the object the press began on of the press,
// of every move while it is held and of the release; and each object the held pointer passes over
// that it entered it. The nearest such object at or above the one pressed takes the press.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void pointerDown(const PointerEvent&) {}
  virtual void drag(const PointerEvent&) {}
  virtual void pointerEnter(const PointerEvent&) {}
  virtual void pointerUp(const PointerEvent&) {}
  // Once the pointer has moved a few units, the press no longer counts for the button or field
  // under it: the content of a scroll view is dragged, not tapped.
  virtual bool takesDragsFromButtons() const { return false; }
};

}  // namespace quillby

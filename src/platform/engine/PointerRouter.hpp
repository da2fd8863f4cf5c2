#pragma once

#include "platform/engine/Geometry.hpp"
#include "platform/engine/PointerTarget.hpp"

namespace quillby {

class GameObject;

// Follows one press for the engine: the object the press began on (the nearest pointer target
// at or above the object hit) hears of the press, each move and the release; each pointer target
// the held pointer comes over hears that it was entered.
class PointerRouter final {
 public:
  // How far the pointer moves before a drag counts as a drag, in canvas units.
  static constexpr float kDragSlop = 12;

  // A press on `hit`, the topmost object under the pointer (or none). `pressDragsItself`: the
  // press went to a slider, which follows the pointer on its own, so a scroll view around it
  // stays still.
  void press(GameObject* hit, Vec2 at, bool pressDragsItself);
  // The held pointer moved to `at` over `hit`. True once the drag takes the press from the
  // button or field under it.
  bool move(GameObject* hit, Vec2 at);
  void release(GameObject* hit, Vec2 at);

  bool following() const { return pressed_ != nullptr; }
  // Forgets objects about to be removed: `removed` and everything under it.
  void forgetWithin(const GameObject& removed);
  void clear();

 private:
  PointerEvent eventAt(GameObject* hit, Vec2 at) const;

  GameObject* pressed_ = nullptr;
  GameObject* over_ = nullptr;
  Vec2 pressPosition_;
};

}  // namespace quillby

/*
 * Routes one held press: press() picks the target, move() sends it drags and tells newly reached
 * targets they were entered, and release() ends it. Without a pressed target, moves and releases
 * do nothing.
 */
#include "platform/engine/PointerRouter.hpp"

#include "platform/engine/GameObject.hpp"

namespace quillby {
namespace {

PointerTarget* targetOf(GameObject* object) {
  return object != nullptr ? object->get<PointerTarget>() : nullptr;
}

GameObject* nearestTarget(GameObject* hit) {
  for (GameObject* object = hit; object != nullptr; object = object->parent())
    if (targetOf(object) != nullptr) return object;
  return nullptr;
}

bool isWithin(const GameObject* object, const GameObject& ancestor) {
  for (; object != nullptr; object = object->parent())
    if (object == &ancestor) return true;
  return false;
}

}  // namespace

PointerEvent PointerRouter::eventAt(GameObject* hit, Vec2 at) const {
  return {pressPosition_, at, pressed_, nearestTarget(hit)};
}

void PointerRouter::press(GameObject* hit, Vec2 at, bool pressDragsItself) {
  pressed_ = nearestTarget(hit);
  // A slider inside a scroll view reaches the view as nearest target; dropping it here keeps the
  // view from scrolling along.
  if (pressed_ != nullptr && pressDragsItself && targetOf(pressed_)->takesDragsFromButtons())
    pressed_ = nullptr;
  // Starting over the pressed object means it hears no enter until the pointer leaves and returns.
  over_ = pressed_;
  pressPosition_ = at;
  if (pressed_ != nullptr) targetOf(pressed_)->pointerDown(eventAt(hit, at));
}

bool PointerRouter::move(GameObject* hit, Vec2 at) {
  if (pressed_ == nullptr) return false;
  const PointerEvent event = eventAt(hit, at);
  PointerTarget* target = targetOf(pressed_);
  target->drag(event);
  if (event.over != over_) {
    over_ = event.over;
    if (over_ != nullptr) targetOf(over_)->pointerEnter(event);
  }
  return target->takesDragsFromButtons() && event.distance() > kDragSlop;
}

void PointerRouter::release(GameObject* hit, Vec2 at) {
  GameObject* pressed = pressed_;
  if (pressed == nullptr) return;
  // Built before clear(), which wipes the pressed object it reports; clearing before the callback
  // means following() is already false inside it.
  const PointerEvent event = eventAt(hit, at);
  clear();
  targetOf(pressed)->pointerUp(event);
}

void PointerRouter::forgetWithin(const GameObject& removed) {
  if (isWithin(pressed_, removed)) clear();
  // Checked separately, since the object under the pointer can go while the pressed one stays.
  if (isWithin(over_, removed)) over_ = nullptr;
}

void PointerRouter::clear() {
  pressed_ = nullptr;
  over_ = nullptr;
}

}  // namespace quillby

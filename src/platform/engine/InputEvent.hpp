#pragma once

#include <string>

#include "platform/engine/Geometry.hpp"

namespace quillby {

enum class Key {
  None,
  Backspace,
  Delete,
  Enter,
  Left,
  Right,
  Home,
  End,
  Escape,
  Tab,
  PageUp,
  PageDown
};

// One user action, in canvas units. The desktop front end translates its window events into these;
// tests may hand them to the engine directly.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Wheel, Text, KeyDown };
  Type type = Type::PointerDown;
  Vec2 position;     // pointer and wheel events
  std::string text;  // text events: UTF-8
  Key key = Key::None;
  float wheelSteps = 0;  // wheel events: notches turned away from the user (up), negative towards

  static InputEvent pointerDown(Vec2 at) { return {Type::PointerDown, at}; }
  static InputEvent pointerMove(Vec2 at) { return {Type::PointerMove, at}; }
  static InputEvent pointerUp(Vec2 at) { return {Type::PointerUp, at}; }
  static InputEvent wheel(Vec2 at, float steps) {
    InputEvent event{Type::Wheel, at};
    event.wheelSteps = steps;
    return event;
  }
  static InputEvent typed(std::string utf8) { return {Type::Text, {}, std::move(utf8)}; }
  static InputEvent keyDown(Key key) { return {Type::KeyDown, {}, {}, key}; }
};

}  // namespace quillby

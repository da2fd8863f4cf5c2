#pragma once

#include "platform/engine/Behaviour.hpp"

namespace quillby {

// Marks the app's on-screen keyboard in a layout; the keys are handled by the screen it sits on.
class keyboardScript final : public Behaviour {
 public:
  void start() override {}
  void update() override {}
};

}  // namespace quillby

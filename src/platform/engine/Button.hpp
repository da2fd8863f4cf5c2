#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/LayoutWiring.hpp"

namespace quillby {

// A pressable object. A press that starts and ends on the button clicks it.
class Button final : public Component {
 public:
  Event<> onClick;
  bool interactable = true;
  bool pressed = false;  // held down right now; the renderer darkens a pressed button
  Colour pressedTint{0.85f, 0.85f, 0.85f, 1};

  // Raises the click from code, as a press would.
  void click() {
    if (interactable) onClick.invoke();
  }

  // Adds a layout listener that calls `binding`'s handler for `self` (the button's object).
  void wire(GameObject& self, const HandlerBinding& binding, const BindingResolver& resolver);
  std::unique_ptr<Component> cloneFor(GameObject& newOwner) const override;

 private:
  LayoutWiring wiring_;
};

}  // namespace quillby

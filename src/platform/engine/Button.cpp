/*
 * Connects a button's click to layout handlers and copies buttons with their wiring.
 */
#include "platform/engine/Button.hpp"

namespace quillby {

void Button::wire(GameObject& self, const HandlerBinding& binding,
                  const BindingResolver& resolver) {
  auto callable = resolver(binding, self);
  onClick.addListener([callable] { callable({}); }, ListenerKind::Layout);
  wiring_.record("onClick", binding, resolver);
}

std::unique_ptr<Component> Button::cloneFor(GameObject& newOwner) const {
  auto copy = std::make_unique<Button>();
  copy->interactable = interactable;
  copy->pressedTint = pressedTint;
  // Bindings are resolved again for the new owner; copied listeners would still call what was
  // resolved for the old object.
  for (const auto& entry : wiring_.entries())
    copy->wire(newOwner, entry.binding, wiring_.resolver());
  return copy;
}

}  // namespace quillby

/*
 * Turns pointer callbacks into events that layout handlers can listen to by name. Wiring resolves
 * a binding for its object, adds the listener and records the binding, which lets a clone repeat
 * the same steps for its new owner.
 */
#include "platform/engine/PointerHandler.hpp"

#include <cmath>

namespace quillby {

bool PointerHandler::isEventName(std::string_view name) {
  return name == "onPointerDown" || name == "onDrag" || name == "onPointerEnter" ||
         name == "onPointerUp";
}

Event<const PointerEvent&>* PointerHandler::eventNamed(std::string_view name) {
  if (name == "onPointerDown") return &onPointerDown;
  if (name == "onDrag") return &onDrag;
  if (name == "onPointerEnter") return &onPointerEnter;
  if (name == "onPointerUp") return &onPointerUp;
  return nullptr;
}

void PointerHandler::wire(GameObject& self, std::string_view event, const HandlerBinding& binding,
                          const BindingResolver& resolver) {
  auto* target = eventNamed(event);
  // An unknown name is ignored before anything is resolved or recorded.
  if (target == nullptr) return;
  auto callable = resolver(binding, self);
  target->addListener(
      [callable](const PointerEvent& pointer) {
        // Coordinates are rounded to whole units: (12.4, 7.6) is passed as "12,8".
        callable(std::to_string(std::lround(pointer.position.x)) + "," +
                 std::to_string(std::lround(pointer.position.y)));
      },
      ListenerKind::Layout);
  wiring_.record(std::string(event), binding, resolver);
}

std::unique_ptr<Component> PointerHandler::cloneFor(GameObject& newOwner) const {
  // Listeners added from code are not carried over, only the recorded layout bindings.
  auto copy = std::make_unique<PointerHandler>();
  for (const auto& entry : wiring_.entries())
    copy->wire(newOwner, entry.event, entry.binding, wiring_.resolver());
  return copy;
}

}  // namespace quillby

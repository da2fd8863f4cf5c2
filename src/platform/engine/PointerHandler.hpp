#pragma once

#include <string_view>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/LayoutWiring.hpp"
#include "platform/engine/PointerTarget.hpp"

namespace quillby {

// Press, drag and release as events, for screens that follow a finger across objects (the word
// grid's tiles): `onPointerDown`, `onDrag` and `onPointerUp` on the object the press began on,
// `onPointerEnter` on each object the held pointer passes over. A layout binding's "value" is the
// pointer's canvas position as "x,y".
class PointerHandler final : public Component, public PointerTarget {
 public:
  Event<const PointerEvent&> onPointerDown;
  Event<const PointerEvent&> onDrag;
  Event<const PointerEvent&> onPointerEnter;
  Event<const PointerEvent&> onPointerUp;

  void pointerDown(const PointerEvent& event) override { onPointerDown.invoke(event); }
  void drag(const PointerEvent& event) override { onDrag.invoke(event); }
  void pointerEnter(const PointerEvent& event) override { onPointerEnter.invoke(event); }
  void pointerUp(const PointerEvent& event) override { onPointerUp.invoke(event); }

  static bool isEventName(std::string_view name);
  void wire(GameObject& self, std::string_view event, const HandlerBinding& binding,
            const BindingResolver& resolver);
  std::unique_ptr<Component> cloneFor(GameObject& newOwner) const override;

 private:
  Event<const PointerEvent&>* eventNamed(std::string_view name);
  LayoutWiring wiring_;
};

}  // namespace quillby

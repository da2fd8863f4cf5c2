#pragma once

#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/LayoutWiring.hpp"

namespace quillby {

// A horizontal slider from `minimum` to `maximum`. Pressing or dragging along it sets the value
// from the pointer's position; setting the value from code fires the change event too, as the
// screens expect. The event's text form ("value" in a layout binding) is the value as a decimal.
class Slider final : public Component {
 public:
  Event<float> onValueChanged;

  float minimum = 0;
  float maximum = 1;
  Colour trackColour{0.85f, 0.86f, 0.92f, 1};
  Colour fillColour{0.18f, 0.77f, 0.71f, 1};
  Colour knobColour{1, 1, 1, 1};

  float value() const { return value_; }
  // Clamped to the range; fires the change event when the value changes.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  // The value's place along the track, 0 to 1.
  float fraction() const;
  // Sets the value from a pointer at `x` over a track spanning `left` to `left + width`.
  void dragTo(float x, float left, float width);

  void wire(GameObject& self, const HandlerBinding& binding, const BindingResolver& resolver);
  std::unique_ptr<Component> cloneFor(GameObject& newOwner) const override;

 private:
  float clamped(float value) const;
  float value_ = 0;
  LayoutWiring wiring_;
};

}  // namespace quillby

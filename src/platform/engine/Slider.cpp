/*
 * Holds a value within a range and reports changes to listeners. Drags become values through
 * dragTo and setValue, while layout handlers are attached by wire, which also records them so that
 * a clone can be wired again.
 */
#include "platform/engine/Slider.hpp"

#include <algorithm>
#include <sstream>

namespace quillby {

float Slider::clamped(float value) const {
  // The ends may be given in reverse, but std::clamp needs them ordered.
  const float low = std::min(minimum, maximum), high = std::max(minimum, maximum);
  return std::clamp(value, low, high);
}

void Slider::setValue(float value) {
  const float next = clamped(value);
  // Compared after clamping, so pushing past an end that is already reached fires nothing.
  if (next == value_) return;
  value_ = next;
  onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float value) {
  value_ = clamped(value);
}

float Slider::fraction() const {
  return maximum == minimum ? 0 : (value_ - minimum) / (maximum - minimum);
}

void Slider::dragTo(float x, float left, float width) {
  if (width <= 0) return;
  const float along = std::clamp((x - left) / width, 0.0f, 1.0f);
  // A range from 10 down to 0, pressed a quarter along, gives 7.5.
  setValue(minimum + along * (maximum - minimum));
}

void Slider::wire(GameObject& self, const HandlerBinding& binding,
                  const BindingResolver& resolver) {
  auto callable = resolver(binding, self);
  onValueChanged.addListener(
      [callable](float value) {
        std::ostringstream text;
        text << value;
        callable(text.str());
      },
      ListenerKind::Layout);
  wiring_.record("onValueChanged", binding, resolver);
}

std::unique_ptr<Component> Slider::cloneFor(GameObject& newOwner) const {
  auto copy = std::make_unique<Slider>();
  copy->minimum = minimum;
  copy->maximum = maximum;
  copy->trackColour = trackColour;
  copy->fillColour = fillColour;
  copy->knobColour = knobColour;
  copy->value_ = value_;
  // Handlers are resolved afresh against the new owner; listeners added from code are not carried
  // over.
  for (const auto& entry : wiring_.entries())
    copy->wire(newOwner, entry.binding, wiring_.resolver());
  return copy;
}

}  // namespace quillby

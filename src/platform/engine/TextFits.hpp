#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/TextLayout.hpp"

namespace quillby {

class GameObject;
class InputField;
class Scene;
class Text;

// The mark of the buttons of one row, or of texts shown in turn in one place (layout
// "sharedTextSize": "footer"): every text of the objects that carry one group's name, and of their
// children, shown or not, is drawn at the smallest size that any of them needs, so that
// neighbours do not differ in size.
class SharedTextSize final : public Component {
 public:
  std::string group;

  std::unique_ptr<Component> cloneFor(GameObject&) const override {
    return std::make_unique<SharedTextSize>(*this);
  }
};

// How the texts of a scene are fitted as they are drawn: each text by its own rule (what it does
// when too long, how far it shrinks) and the size its group shares; a field's text on one line
// that scrolls. The renderer and the layout check both fit through it.
class SceneTextFits final {
 public:
  explicit SceneTextFits(TextLayout& layout) : layout_(layout) {}

  // Once a frame, before the texts are fitted: the size each group's texts share at `scale`.
  void begin(Scene& scene, float scale);
  // A text of `object` fitted in `area` (its `Text::area`).
  const TextFit& ofText(const GameObject& object, const Text& text, Rect area);
  // What a field shows (its text, else its placeholder) fitted in its `InputField::textArea`.
  const TextFit& ofField(const InputField& field, Rect area);

 private:
  FitRule ruleOf(const GameObject& object, const Text& text) const;

  TextLayout& layout_;
  float scale_ = 1;
  std::map<std::string, int> groupSizes_;  // by group name, in pixels
};

}  // namespace quillby

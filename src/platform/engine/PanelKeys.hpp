#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"

namespace quillby {

// The keyboard marks of a panel, set in its layout: the button Enter presses (`defaultButton`),
// the one Escape presses (`cancelButton`) and the buttons that typed keys press (`shortcutKeys`,
// a typed character or "Backspace" to a button: a keypad's digits). Buttons are named by their
// layout names inside the panel. Only the topmost panel on screen answers the keyboard.
class PanelKeys final : public Component {
 public:
  std::string defaultButton;
  std::string cancelButton;
  std::map<std::string, std::string, std::less<>> shortcuts;

  std::unique_ptr<Component> cloneFor(GameObject&) const override {
    return std::make_unique<PanelKeys>(*this);
  }
};

// The pieces of the keyboard conventions the engine applies to every screen.
namespace keyboard {

// The panel on top: the last shown object in drawing order that carries panel keys.
GameObject* topmostPanel(GameObject& root);
// The shown, pressable button `name` inside `panel`, if there is one.
GameObject* panelButton(const GameObject& panel, std::string_view name);
// The button Enter presses in `panel`: its `defaultButton` while shown; when that one is hidden
// (a message that shows only its OK), the panel's one control if that is a button, so that
// Enter never falls on nothing in a panel with a single way out.
GameObject* enterButton(GameObject& panel);
// The shown buttons that can be pressed and the editable input fields under `scope`, in tree
// (drawing) order: what Tab steps through.
std::vector<GameObject*> focusableControls(GameObject& scope);

}  // namespace keyboard
}  // namespace quillby

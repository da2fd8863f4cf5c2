/*
 * Works out which panel and which controls the keyboard acts on, from what is shown at the moment
 * of the call. One pruned walk in drawing order yields both the topmost panel and the list of
 * focusable controls; the Enter lookup tries the panel's named button first and falls back on that
 * list.
 */
#include "platform/engine/PanelKeys.hpp"

#include "platform/engine/Button.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/InputField.hpp"

namespace quillby::keyboard {
namespace {

// Objects a user can see, parents before children, earlier siblings first (drawing order).
template <typename Visit>
void visitShown(GameObject& object, Visit&& visit) {
  // A hidden object cuts off its whole subtree. Ancestors of the starting object are not looked at
  // here.
  if (!object.activeSelf()) return;
  const RectTransform& rect = object.rect();
  if (rect.scale.x == 0 || rect.scale.y == 0) return;
  visit(object);
  for (const auto& child : object.children()) visitShown(*child, visit);
}

bool pressable(const GameObject& object) {
  const Button* button = object.get<Button>();
  // On an object with both components the button alone decides.
  if (button != nullptr) return button->interactable;
  const InputField* field = object.get<InputField>();
  return field != nullptr && !field->readOnly;
}

}  // namespace

GameObject* topmostPanel(GameObject& root) {
  GameObject* top = nullptr;
  visitShown(root, [&](GameObject& object) {
    // Each later match replaces the earlier one, so the panel drawn last wins, and a nested panel
    // wins over the one around it.
    if (object.get<PanelKeys>() != nullptr) top = &object;
  });
  return top;
}

GameObject* panelButton(const GameObject& panel, std::string_view name) {
  if (name.empty()) return nullptr;
  // A name with a slash is a path from the panel; a plain name is sought at any depth.
  GameObject* found =
      name.find('/') != std::string_view::npos ? panel.findPath(name) : panel.findDescendant(name);
  if (found == nullptr || !found->shownOnScreen()) return nullptr;
  const Button* button = found->get<Button>();
  return button != nullptr && button->interactable ? found : nullptr;
}

GameObject* enterButton(GameObject& panel) {
  const PanelKeys* keys = panel.get<PanelKeys>();
  if (keys == nullptr || keys->defaultButton.empty()) return nullptr;
  if (GameObject* named = panelButton(panel, keys->defaultButton)) return named;
  const auto controls = focusableControls(panel);
  // The fallback needs a single control that is a button: one button beside an editable field
  // makes two, and gives nothing.
  if (controls.size() != 1 || controls.front()->get<Button>() == nullptr) return nullptr;
  // The walk began at the panel, so this also checks the panel's own ancestors.
  return controls.front()->shownOnScreen() ? controls.front() : nullptr;
}

std::vector<GameObject*> focusableControls(GameObject& scope) {
  std::vector<GameObject*> controls;
  visitShown(scope, [&](GameObject& object) {
    if (pressable(object)) controls.push_back(&object);
  });
  return controls;
}

}  // namespace quillby::keyboard

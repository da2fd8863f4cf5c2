/*
 * Gives the avatar code access to part and material lists and changes the parts found there. A bad
 * index becomes null in the lookups for parts, and the functions that show, test or paint a part
 * accept that null, so callers can pass one result straight into the next.
 */
#include "core/avatarParts.hpp"

#include "platform/art/SlotRenderer.hpp"
#include "platform/engine/GameObject.hpp"

namespace quillby::avatarParts {

GameObject* at(const std::vector<GameObject*>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)];
}

bool hasMaterial(const MaterialList& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

const Material* materialAt(const MaterialList& list, int index) {
  if (list.empty()) return nullptr;
  return &list[hasMaterial(list, index) ? static_cast<std::size_t>(index) : 0];
}

void setShown(GameObject* part, bool shown) {
  if (part != nullptr) part->setActive(shown);
}

bool isShown(const GameObject* part) {
  return part != nullptr && part->activeSelf();
}

void showOnly(const std::vector<GameObject*>& list, int index) {
  // Showing comes after hiding, so an entry listed twice still ends up visible.
  for (GameObject* part : list) setShown(part, false);
  setShown(at(list, index), true);
}

int wrapped(int index, int bound) {
  // The bound is the highest value reached: with 3, 2 becomes 3 and 3 becomes 0.
  return index < bound ? index + 1 : 0;
}

void setSlot(GameObject* part, int slot, const Material* material) {
  if (part == nullptr || material == nullptr || slot < 0) return;
  // Without a renderer on the part or its children the call does nothing.
  if (auto* renderer = part->getInChildren<SlotRenderer>())
    renderer->setMaterial(static_cast<std::size_t>(slot), *material);
}

bool nameContains(const GameObject& part, std::string_view text) {
  return part.name().find(text) != std::string::npos;
}

}  // namespace quillby::avatarParts

#pragma once

#include <string_view>
#include <vector>

#include "platform/art/Material.hpp"

namespace quillby {

class GameObject;

// Small safe helpers of the avatar's lists: no index ever reads outside its list.
namespace avatarParts {

// Entry `index` of a part list, or null when the index lies outside it.
GameObject* at(const std::vector<GameObject*>& list, int index);
// Entry `index` of a material list; an index outside it reads entry 0; null for an empty list.
const Material* materialAt(const MaterialList& list, int index);
bool hasMaterial(const MaterialList& list, int index);
// Hides every entry, then shows `index` (nothing when it lies outside the list).
void showOnly(const std::vector<GameObject*>& list, int index);
void setShown(GameObject* part, bool shown);
bool isShown(const GameObject* part);
// "becomes index + 1 while it is below the bound, else 0"
int wrapped(int index, int bound);
// Slot `slot` of the material-slot renderer on `part` or its children.
void setSlot(GameObject* part, int slot, const Material* material);
bool nameContains(const GameObject& part, std::string_view text);

}  // namespace avatarParts
}  // namespace quillby

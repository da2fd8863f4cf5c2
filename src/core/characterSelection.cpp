/*
 * Fills a list with the object's first children, hides them all and shows the one whose index is
 * in the login state. Once the list is filled, collecting again changes nothing, so a screen may
 * call it before start() does.
 */
#include "core/characterSelection.hpp"

#include "core/login.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace quillby {

void characterSelection::start() {
  collect();
}

void characterSelection::collect() {
  if (!characterList.empty()) return;
  for (const auto& child : gameObject().children()) {
    if (static_cast<int>(characterList.size()) == kCharacters) break;
    characterList.push_back(child.get());
  }
  if (static_cast<int>(characterList.size()) < kCharacters)
    scene().reportError("characterSelection needs six characters under " + gameObject().path());
  for (GameObject* character : characterList) character->setActive(false);
  if (GameObject* shown = chosen()) shown->setActive(true);
}

// The index is checked against the characters really collected: with six, both -1 and 6 give null.
GameObject* characterSelection::chosen() const {
  const int number = login::defaultAvatarNumber;
  if (number < 0 || number >= static_cast<int>(characterList.size())) return nullptr;
  return characterList[static_cast<std::size_t>(number)];
}

}  // namespace quillby

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/avatarButton.hpp"
#include "core/login.hpp"
#include "platform/art/SlotRenderer.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {

// The avatar store opened for the child "Maya": the saved look is put in the store first, then
// the store opens (and dresses the avatar on its first frame).
struct AvatarStoreRun {
  std::unique_ptr<ScreenFixture> screen = std::make_unique<ScreenFixture>();
  avatarButton* avatar = nullptr;

  void setInt(const std::string& key, int value) { screen->prefs().setInt("Maya" + key, value); }
  void setBool(const std::string& key, bool value) {
    screen->arrayPrefs().setBool("Maya" + key, value);
  }
  int stored(const std::string& key, int fallback = -1) {
    return screen->prefs().getInt("Maya" + key, fallback);
  }
  void open(int character, int coins = 100, const std::string& from = "login") {
    login::selectedChild = "Maya";
    login::defaultAvatarNumber = character;
    login::coinsCounter = coins;
    login::previousScene = from;
    setInt("coins", coins);
    screen->load("avatarStore");
    avatar = avatarButton::in(*screen->engine().scene());
  }
  avatarButton::CharacterParts& own() {
    return avatar->characters[static_cast<std::size_t>(login::defaultAvatarNumber)];
  }
  // The names of the shown entries of a part list.
  static std::vector<std::string> shown(const std::vector<GameObject*>& list) {
    std::vector<std::string> names;
    for (GameObject* part : list)
      if (part->activeSelf()) names.push_back(part->name());
    return names;
  }
  static Material slot(GameObject* part, std::size_t index) {
    auto* renderer = part->get<SlotRenderer>();
    return renderer && index < renderer->materials.size() ? renderer->materials[index] : Material{};
  }
};

}  // namespace quillby

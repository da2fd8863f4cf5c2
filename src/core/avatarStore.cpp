/*
 * Sets up the avatar store screen: it fills the purse, name and mute display, and shows a notice
 * when the child has fewer coins than a look costs. Dressing is left to the avatarButton on "Main
 * Camera", which start looks up and keeps. The child, purse and way back come from the state
 * shared through login.
 */
#include "core/avatarStore.hpp"

#include "core/Counters.hpp"
#include "core/avatarButton.hpp"
#include "core/login.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {

avatarStore::avatarStore() {
  handle("closeCoinsAlert", &avatarStore::closeCoinsAlert);
  handle("goBack", &avatarStore::goBack);
}

void avatarStore::start() {
  coins = &component<Text>("coinsText");
  coinsAlert = &object("coinsAlert");
  stringRef1 = &component<Text>("coinsAlertText");
  currentUser = &component<Text>("currentUserText");
  muteImage = &object("muteImage");
  pet = &object("pet");

  services().analytics->logEvent("select_content", {{"content", "avatastore"}});
  // The avatar stage on "Main Camera" shows the pet sitting and dresses the avatar.
  if (login::coinsCounter < avatarButton::kLookCost) {
    coinsAlert->setActive(true);
    stringRef1->setText(services().localization->text("UI", "change your avatar"));
  }
  muteImage->setActive(login::soundsAreMuted);
  currentUser->setText(login::selectedChild);
  GameObject& camera = object("Main Camera");
  avatarbutton = camera.get<avatarButton>();
  // A missing component is reported and start carries on, so the purse is still filled in.
  if (avatarbutton == nullptr) scene().reportError("\"Main Camera\" holds no avatarButton");
  login::coinsCounter = storedCoins(*services().prefs, login::selectedChild, login::coinsCounter);
  coins->setText(std::to_string(login::coinsCounter));
}

void avatarStore::closeCoinsAlert() {
  coinsAlert->setActive(false);
}

void avatarStore::goBack() {
  // The hub stores its scene name before opening this screen; with none stored, the way back is
  // "choice".
  scene().loadScene(login::previousScene.empty() ? "choice" : login::previousScene);
}

}  // namespace quillby

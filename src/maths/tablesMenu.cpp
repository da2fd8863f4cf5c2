/*
 * Connects the maths kind menu's buttons to their handlers, which store the choice and change the
 * scene.
 */
#include "maths/tablesMenu.hpp"

#include "core/choice.hpp"
#include "core/login.hpp"
#include "platform/engine/GameObject.hpp"

namespace quillby {

tablesMenu::tablesMenu() {
  handle("tablesSelected", &tablesMenu::tablesSelected);
  handle("backToMenu", &tablesMenu::backToMenu);
  handle("changeUser", &tablesMenu::changeUser);
  handle("gotoAvatarStore", &tablesMenu::gotoAvatarStore);
}

void tablesMenu::start() {
  showChildCard("currentUserText");
}

void tablesMenu::tablesSelected(GameObject& button) {
  // The tag must be spelled exactly like one of the kind constants, since later screens compare it
  // with them and build preference keys from it.
  choice::tablesTypeSelected = button.tag();
  scene().loadScene("tablesTestSelection");
}

void tablesMenu::backToMenu() {
  scene().loadScene("choice");
}

void tablesMenu::changeUser() {
  leaveForLogin();
}

void tablesMenu::gotoAvatarStore() {
  leaveForAvatarStore();
}

}  // namespace quillby

/*
 * Hides the web view, puts the parental gate in front of it, passes answers on to that gate, and
 * returns to the custom lists from either exit.
 */
#include "lists/sampleLists.hpp"

#include "core/parentalGate.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace quillby {

sampleLists::sampleLists() {
  handle("checkAnswer", &sampleLists::checkAnswer);
  handle("closeparentalview", &sampleLists::closeparentalview);
  handle("menuClicked", &sampleLists::menuClicked);
}

void sampleLists::start() {
  object("webview").setActive(false);
  parentalGate::guard(object("parentalAlert"), object("webview"));
  // Closing the gate leaves the screen, which shows nothing without it.
  component<Button>("parentalAlert/parentalAlertCard/gateClose").onClick.addListener([this] {
    closeparentalview();
  });
}

void sampleLists::checkAnswer() {
  // The gate is looked up on each call; if it is absent or of another type the cast gives null and
  // the answer is dropped.
  if (auto* gate = dynamic_cast<parentalGate*>(scene().behaviourOfType("parentalGate")))
    gate->checkAnswer();
}

void sampleLists::closeparentalview() {
  scene().loadScene("customSpellingLists");
}

void sampleLists::menuClicked() {
  scene().loadScene("customSpellingLists");
}

}  // namespace quillby

/*
 * Asks for the product of two small numbers and shows a guarded panel once the typed answer is
 * right. A screen calls guard, which notes the gate and the guarded panel in two statics and shows
 * the gate; keypad handlers then build up answer_, and checkAnswer either opens the guarded panel
 * or changes the prompt. The statics are shared by all gates, so the latest call to guard decides
 * what opens, and they are dropped when the gate is destroyed because they point into its scene.
 */
#include "core/parentalGate.hpp"

#include "core/TimesSign.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"

namespace quillby {
namespace {

// Both ends can be drawn, so the products run from 9 to 36.
constexpr int kSmallestFactor = 3;
constexpr int kLargestFactor = 6;

// The text an object shows; an object without one (a layout fault, already reported) gets one.
Text& textOf(GameObject& object) {
  if (Text* text = object.getInChildren<Text>()) return *text;
  return object.add<Text>();
}

}  // namespace

void parentalGate::resetAppState() {
  parentalAlertView = nullptr;
  restrictedView = nullptr;
}

// Only the gate is shown here; guarded is not hidden, so the caller must have it closed
// beforehand, as deleteAUser does.
void parentalGate::guard(GameObject& gate, GameObject& guarded) {
  parentalAlertView = &gate;
  restrictedView = &guarded;
  gate.setActive(true);
}

bool parentalGate::isRightAnswer(std::string_view answer, int first, int second) {
  // The comparison is between texts: for 3 and 4, "12" passes while "012" and "12 " do not.
  return answer == std::to_string(first * second);
}

parentalGate::parentalGate() {
  handle("keyClicked", &parentalGate::keyClicked);
  handle("spaceClicked", &parentalGate::spaceClicked);
  handle("backspaceClicked", &parentalGate::backspaceClicked);
  handle("checkAnswer", &parentalGate::checkAnswer);
  handle("continueOn", &parentalGate::continueOn);
  handle("closeParentalView", &parentalGate::closeParentalView);
}

GameObject& parentalGate::part(std::string_view name) const {
  if (GameObject* found = gameObject().findDescendant(name)) return *found;
  scene().reportError("the parental gate has no object \"" + std::string(name) + "\"");
  return scene().standIn(name);
}

void parentalGate::start() {
  question_ = &textOf(part("Question"));
  alertText_ = &textOf(part("alertText"));
  inputField_ = &part("inputField");

  showPrompt(services().localization->text("UI", "Parental_Alet_Text"));
  Random& random = *services().random;
  // The upper bound of range is not drawn, hence the + 1 that lets 6 come up.
  start2 = random.range(kSmallestFactor, kLargestFactor + 1);
  start1 = random.range(kSmallestFactor, kLargestFactor + 1);
  question_->setText(std::to_string(start1) + std::string(kTimesSign) + std::to_string(start2));
  answer_.clear();
  showAnswer();
}

void parentalGate::onDestroy() {
  // The panels named by the last caller belong to this scene: forget them with it.
  parentalAlertView = nullptr;
  restrictedView = nullptr;
}

void parentalGate::showAnswer() {
  if (inputField_ == nullptr) return;
  if (auto* field = inputField_->get<InputField>()) {
    // Sets the field without raising its change event, as this is the gate's own update and not
    // typing.
    field->setTextWithoutNotify(answer_);
  } else if (auto* text = inputField_->getInChildren<Text>()) {
    text->setText(answer_);
  }
}

void parentalGate::showPrompt(std::string text) {
  if (alertText_ != nullptr) alertText_->setText(std::move(text));
}

void parentalGate::keyClicked(GameObject& key) {
  if (const Text* label = key.getInChildren<Text>()) answer_ += label->text();
  showAnswer();
}

void parentalGate::spaceClicked() {
  answer_ += ' ';
  showAnswer();
}

void parentalGate::backspaceClicked() {
  // The keypad types only digits and blanks, one byte each.
  if (answer_.size() <= 1) {
    answer_.clear();
  } else {
    answer_.pop_back();
  }
  showAnswer();
}

void parentalGate::checkAnswer() {
  if (isRightAnswer(answer_, start1, start2)) {
    continueOn();
  } else {
    // A wrong answer changes only the prompt; the same two factors stay, since they are drawn in
    // start alone.
    showPrompt(services().localization->text("Scripts", "Get an adult to continue!"));
  }
  answer_.clear();
  showAnswer();
}

void parentalGate::continueOn() {
  if (parentalAlertView != nullptr) parentalAlertView->setActive(false);
  if (restrictedView != nullptr) restrictedView->setActive(true);
}

void parentalGate::closeParentalView() {
  // Puts back the prompt that a wrong answer may have replaced, so the gate opens with its usual
  // text next time.
  showPrompt(services().localization->text("UI", "Parental_Alet_Text"));
  answer_.clear();
  showAnswer();
  if (parentalAlertView != nullptr) parentalAlertView->setActive(false);
  if (restrictedView != nullptr) restrictedView->setActive(false);
}

}  // namespace quillby

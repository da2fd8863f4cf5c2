#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

class Text;

// The parental gate: a panel that asks for the product of two numbers from 3 to 6, typed on its
// own keypad, before a panel meant for parents opens.
//
// Placing it on a screen: `{"name": "parentalAlert", "include": "shared/parentalGate.json",
// "active": false}` after the panels it guards, so that it draws on top. The piece is the gate
// panel carrying the behaviour "parentalGate"; under it are three objects with a text:
// "alertText" (the prompt), "Question" (the question) and "inputField" (shows the typed answer).
// Its keypad is bound: digit buttons to "parentalGate.keyClicked" with "self" (the label of the
// button is appended), and buttons to
// "parentalGate.backspaceClicked", "parentalGate.checkAnswer" and "parentalGate.closeParentalView";
// a space key, if any, to "parentalGate.spaceClicked". The names are looked up inside the gate
// panel only, so the screen may use the same names elsewhere.
//
// Opening a guarded panel from a screen:
//   parentalGate::guard(object("parentalAlert"), object("rateAlert"));
// which sets the two statics below and shows the gate. A right answer hides the gate and shows
// the guarded panel; closing the gate hides both.
class parentalGate final : public Behaviour {
 public:
  // The gate panel and the guarded panel of the last caller. They point into the loaded scene and
  // are cleared when the gate's scene goes away.
  static inline GameObject* parentalAlertView = nullptr;
  static inline GameObject* restrictedView = nullptr;
  static void resetAppState();
  // Puts the gate panel `gate` in front of `guarded`, which opens once the gate is answered.
  static void guard(GameObject& gate, GameObject& guarded);

  // Whether `answer` is the product of `first` and `second` written exactly as a decimal number:
  // no blanks, no sign, no leading zeros.
  static bool isRightAnswer(std::string_view answer, int first, int second);

  parentalGate();
  void start() override;
  void onDestroy() override;

  void keyClicked(GameObject& key);
  void spaceClicked();
  void backspaceClicked();
  void checkAnswer();
  void continueOn();
  void closeParentalView();

  // The two factors of the question, drawn when the gate first starts on a screen.
  int start1 = 0;
  int start2 = 0;
  const std::string& answer() const { return answer_; }

 private:
  GameObject& part(std::string_view name) const;
  void showAnswer();
  void showPrompt(std::string text);

  std::string answer_;
  Text* question_ = nullptr;
  Text* alertText_ = nullptr;
  GameObject* inputField_ = nullptr;
};

}  // namespace quillby

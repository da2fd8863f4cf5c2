// Maths balloons on the maths screen: numbered balloons rise while a question shows; the child pops
// the wrong ones, and the first balloon of the question to reach the target at the top answers it
// through the test's own judging, pause and end.
#include "core/choice.hpp"
#include "maths/MathsGames.hpp"
#include "maths/MathsQuestions.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"

namespace quillby {
namespace {

// Every fifth balloon of a question shows its answer; the others an answer of the same table.
constexpr int kAnswerEvery = 5;
constexpr int kDistractorMultipliers = 12;  // 0 to 11

}  // namespace

void tablesTester::askBalloonQuestion() {
  show("poptheballoons", true);
  setText("poptheballoonstext", scripts("Pop all the incorrect numbers"));
  show("answer", true);
  setText("answerText", "");
  ++questionCounter;
  show("question", true);
  const bool first = !gameStarted;
  gameStarted = true;
  askTableQuestion();
  if (first)
    balloons.start(scene(), object("poptheballoons"), object("balloon"), questionCounter);
  else
    balloons.ask(questionCounter);
  services().log->info("pop the balloons " + component<Text>("questionText").text() + " = " +
                       std::to_string(theAnswer));
}

// The spawner keeps going through the pause after an answer; what it makes then belongs to the
// question just answered and is removed when the next one comes.
void tablesTester::updateBalloons() {
  if (gameNumber != kMathsBalloons || !gameStarted) return;
  balloons.update(scene().deltaTime(), *services().random,
                  [this](Random& random, int made) { return balloonNumber(random, made); });
}

std::string tablesTester::balloonNumber(Random& random, int made) const {
  if (made % kAnswerEvery == 0) return std::to_string(theAnswer);
  const int c = random.range(0, kDistractorMultipliers);
  const auto distractor =
      mathsQuestion(choice::tablesTypeSelected, c, tablesTestSelection::tableNumber);
  return std::to_string(distractor ? distractor->answer : theAnswer);
}

void tablesTester::popTheBalloon(GameObject& balloon) {
  if (balloons.pop(balloon)) playEffect("pop");
}

// The first balloon of the question up decides it, once; every balloon then goes.
void tablesTester::checkBalloonLetter(GameObject& balloon) {
  if (gameNumber != kMathsBalloons || !balloons.claim(balloon)) return;
  if (questionCounter < 1 || questionCounter > kQuestionsPerTest) return;
  ++wordCount;
  const Text* number = balloon.get<Text>();
  const std::string shown = number != nullptr ? number->text() : std::string();
  const bool right = shown == std::to_string(theAnswer);
  if (right) setText("answerText", component<Text>("answerText").text() + shown);
  balloons.clear();
  judge(right);
}

}  // namespace quillby

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/login.hpp"
#include "maths/MathsQuestions.hpp"
#include "maths/MathsScreenTest.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"

namespace quillby {
namespace {

// Maths balloons on a table chosen from the menus, for the child Maya.
class MathsBalloons : public MathsScreenTest {
 protected:
  void openBalloons(const char* kind, const char* table) {
    openTable(kind, table);
    screen.tap("playAGameButton");
    screen.tap("poptheballoonsButton");
    screen.tap("startGameButton");
    ASSERT_TRUE(screen.shown("poptheballoons"));
  }

  std::vector<GameObject*> sky() { return tester().balloons.inSky(); }
  static std::string numberOn(const GameObject* balloon) { return balloon->get<Text>()->text(); }
  std::string answer() { return std::to_string(tester().theAnswer); }
  bool judged() { return screen.shown("resultImage") || screen.shown("seeResultsButton"); }

  // Frames pass, with every balloon of a wrong number popped as it comes (when `popWrong`),
  // until the current question is judged; then the pause after it.
  void untilJudged(bool popWrong) {
    for (int frame = 0; frame < 60 * 30 && !judged(); ++frame) {
      if (popWrong)
        for (GameObject* balloon : sky())
          if (numberOn(balloon) != answer()) tester().popTheBalloon(*balloon);
      screen.frames(1);
    }
    ASSERT_TRUE(judged()) << "no balloon reached the target";
    screen.seconds(1.1);
  }

  // The first balloon in the sky whose number is not the answer, once one comes.
  GameObject* wrongBalloon() {
    for (int frame = 0; frame < 60 * 30; ++frame) {
      for (GameObject* balloon : sky())
        if (numberOn(balloon) != answer()) return balloon;
      screen.frames(1);
    }
    return nullptr;
  }
};

TEST_F(MathsBalloons, PoppingTheWrongNumbersWinsEveryQuestionAndKeepsTheBestTime) {
  struct Case {
    const char* kind;
    const char* table;
    const char* key;  // the advanced tables keep their times by index
  };
  for (const Case& c : {Case{"basic", "four", "MayabestGameTimesbasic4"},
                        Case{"advanced", "three", "MayabestGameTimesadvanced3"}}) {
    SCOPED_TRACE(c.kind);
    login::coinsCounter = 0;
    openBalloons(c.kind, c.table);
    EXPECT_EQ(screen.text("poptheballoonstext"), "Pop all the wrong numbers!");
    EXPECT_FALSE(screen.shown("numberPad"));
    EXPECT_FALSE(screen.shown("stage"));
    EXPECT_EQ(screen.text("answerText"), "");
    std::set<int> multipliers;
    for (int q = 1; q <= 12; ++q) {
      multipliers.insert(tester().randomNumber);
      untilJudged(true);
    }
    EXPECT_EQ(multipliers.size(), 12u);
    EXPECT_EQ(tester().correctNumber, 12);
    EXPECT_EQ(tablesTester::currentTableResults.size(), 12u);
    EXPECT_FALSE(screen.shown("poptheballoons"));
    EXPECT_TRUE(sky().empty());
    EXPECT_TRUE(screen.shown("seeResultsButton"));
    // Five for twelve right, ten for the first best time, kept in the game's entry.
    EXPECT_EQ(login::coinsCounter, 15);
    EXPECT_EQ(screen.text("bestTimeAlertText"), "Your best time:");
    const int seconds = static_cast<int>(tester().timeCounter);
    EXPECT_GT(seconds, 0);
    EXPECT_EQ(screen.text("timeText"), std::to_string(seconds));
    EXPECT_EQ(screen.arrayPrefs().getIntArray(c.key, 0, 6)[5], seconds);
    EXPECT_EQ(tablesTestSelection::bestGameTimes[5], seconds);
    // No balloon comes after the end.
    screen.seconds(2);
    EXPECT_TRUE(sky().empty());
    EXPECT_TRUE(screen.errors().empty());
  }
}

// Every fifth balloon of a question carries its answer; the others an answer of the same table
// for a multiplier from 0 to 11, which may be the answer too.
TEST_F(MathsBalloons, EveryFifthBalloonShowsTheAnswerAndTheOthersTheTablesAnswers) {
  struct Case {
    const char* kind;
    const char* tableButton;
    int table;  // the table's value
  };
  for (const Case& c : {Case{"basic", "four", 4}, Case{"addition", "six", 6},
                        Case{"subtraction", "five", 5}, Case{"advanced", "three", 25}}) {
    SCOPED_TRACE(c.kind);
    openBalloons(c.kind, c.tableButton);
    std::set<std::string> tableAnswers;
    for (int m = 0; m <= 11; ++m)
      tableAnswers.insert(std::to_string(mathsQuestion(c.kind, m, c.table)->answer));
    std::set<std::string> distractors;
    int balloons = 0;
    // Every balloon is popped as it comes, so the question stays open.
    for (int frame = 0; frame < 60 * 25; ++frame) {
      for (GameObject* balloon : sky()) {
        const int number = std::stoi(balloon->name().substr(std::string("balloon").size())) - 1;
        if (number % 5 == 0) {
          EXPECT_EQ(numberOn(balloon), answer()) << balloon->name();
        } else {
          EXPECT_TRUE(tableAnswers.count(numberOn(balloon))) << numberOn(balloon);
          distractors.insert(numberOn(balloon));
        }
        ++balloons;
        tester().popTheBalloon(*balloon);
      }
      screen.frames(1);
    }
    EXPECT_GE(balloons, 28);
    EXPECT_GE(distractors.size(), 5u);
    EXPECT_FALSE(judged()) << "popping every balloon leaves the question open";
    EXPECT_EQ(tester().wordCount, 0);
  }
}

// Whatever reaches the target, each question is judged once and pays once: the same balloon
// twice, two balloons of one frame, a popped balloon, and balloons made in the pause after an
// answer, which belong to the question just judged.
TEST_F(MathsBalloons, EachQuestionIsJudgedOnceWhateverArrives) {
  openBalloons("basic", "four");
  screen.seconds(2.5);
  ASSERT_GE(sky().size(), 2u);
  GameObject* popped = sky().back();
  tester().popTheBalloon(*popped);
  tester().checkBalloonLetter(*popped);
  EXPECT_EQ(tester().wordCount, 0) << "a popped balloon decides nothing";
  GameObject* first = sky()[0];
  const bool firstRight = numberOn(first) == answer();
  GameObject* second = sky()[1];
  tester().checkBalloonLetter(*first);
  tester().checkBalloonLetter(*second);
  tester().checkBalloonLetter(*first);
  EXPECT_EQ(tester().wordCount, 1);
  EXPECT_EQ(tester().correctNumber, firstRight ? 1 : 0);
  EXPECT_EQ(tablesTester::currentTableResults.size(), firstRight ? 1u : 0u);
  EXPECT_TRUE(sky().empty()) << "all balloons go with the answer";

  // The spawner runs on through the pause: its balloons judge nothing.
  screen.seconds(0.9);
  ASSERT_FALSE(sky().empty());
  EXPECT_EQ(tester().questionCounter, 1);
  for (GameObject* late : sky()) tester().checkBalloonLetter(*late);
  EXPECT_EQ(tester().wordCount, 1);
  EXPECT_EQ(tester().correctNumber, firstRight ? 1 : 0);

  // The next question starts with a sky of its own, and is judged as it should be.
  screen.seconds(0.2);
  ASSERT_EQ(tester().questionCounter, 2);
  EXPECT_TRUE(sky().empty()) << "the pause's balloons go when the next question comes";
  GameObject* next = wrongBalloon();
  ASSERT_NE(next, nullptr);
  tester().checkBalloonLetter(*next);
  EXPECT_EQ(tester().wordCount, 2);
  EXPECT_TRUE(screen.shown("correctAnswer"));
  EXPECT_EQ(screen.text("correctAnswerText"), "The correct answer is " + answer());
  EXPECT_EQ(screen.text("answerText"), "");
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(MathsBalloons, ElevenOfTwelvePayNothingAndKeepNoTime) {
  screen.arrayPrefs().setIntArray("MayabestGameTimesaddition6", std::vector<int>{0, 0, 0, 0, 0, 9});
  openBalloons("addition", "six");
  GameObject* wrong = wrongBalloon();
  ASSERT_NE(wrong, nullptr);
  tester().checkBalloonLetter(*wrong);
  screen.seconds(1.1);
  for (int q = 2; q <= 12; ++q) untilJudged(true);
  EXPECT_EQ(tester().correctNumber, 11);
  EXPECT_EQ(login::coinsCounter, 0);
  EXPECT_EQ(screen.text("correctAnswerText"), "Your result was 11 out of 12");
  EXPECT_FALSE(screen.shown("bestTimeAlert"));
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesaddition6", 0, 6)[5], 9);
}

}  // namespace
}  // namespace quillby

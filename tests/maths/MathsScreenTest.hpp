#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "maths/tablesTester.hpp"
#include "platform/engine/Scene.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {

// The maths screen on a table chosen from the menus, for the child Maya.
class MathsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    login::selectedChild = "Maya";
    login::localeVal = "en_US";
    login::coinsCounter = 0;
    choice::testSelected = "tables";
  }

  void openTable(const char* kind, const char* button) {
    screen.load("tablesMenu");
    screen.tap(std::string(kind) + "Button");
    ASSERT_EQ(screen.sceneName(), "tablesTestSelection");
    screen.tap(button);
    ASSERT_EQ(screen.sceneName(), "TablesTester");
  }

  tablesTester& tester() {
    return *static_cast<tablesTester*>(screen.engine().scene()->behaviourOfType("tablesTester"));
  }

  // Types the right answer (or a wrong one) on the keypad and waits out the feedback pause.
  void answer(bool right, double secondsBefore = 0) {
    screen.seconds(secondsBefore);
    const int value = tester().theAnswer + (right ? 0 : 1);
    for (char digit : std::to_string(value)) screen.tap(std::string("key") + digit);
    screen.tap("submitKey");
    screen.seconds(1.1);
  }

  void takeTest(int wrongAnswers, double secondsPerQuestion) {
    screen.tap("testMeButton");
    screen.tap("startButton");
    for (int question = 1; question <= 12; ++question)
      answer(question > wrongAnswers, secondsPerQuestion);
  }

  ScreenFixture screen;
};

}  // namespace quillby

#include <gtest/gtest.h>

#include "platform/engine/InputField.hpp"
#include "platform/engine/Text.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

const std::filesystem::path kLayouts = std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/scenes";

// A still screen's steps do not look at its texts again; each change that gives a text or a
// field's hint something new to show is still shown at the next step.
TEST(LocalizedTexts, EachChangeOnAStillScreenIsShownAtTheNextStep) {
  ScreenFixture screen;
  screen.addLayoutFolder(kLayouts);
  screen.load("localizedTexts");
  InputField& answer = *screen.object("answer").get<InputField>();
  EXPECT_EQ(screen.text("title"), "Back");
  EXPECT_EQ(answer.placeholder, "Start");
  screen.frames(10);

  screen.localization().selectLocale("fr_FR", "French (fr)");
  screen.frames(1);
  EXPECT_EQ(screen.text("title"), "Retour") << "a new display language";
  EXPECT_EQ(answer.placeholder, "Commencer");
  screen.frames(10);

  screen.object("later").get<Text>()->localize({"UI", "Next"});
  screen.frames(1);
  EXPECT_EQ(screen.text("later"), "Suivant") << "an entry given by code";

  GameObject& copy =
      screen.engine().scene()->instantiate(screen.object("title"), screen.engine().scene()->root());
  copy.get<Text>()->localize({"UI", "Next"});
  screen.localization().selectLocale("en_US", "English (en)");
  screen.frames(1);
  EXPECT_EQ(copy.get<Text>()->text(), "Next") << "a copy made since";
  EXPECT_EQ(screen.text("later"), "Next");
  EXPECT_TRUE(screen.errors().empty());
}

}  // namespace
}  // namespace quillby

#include "core/avatarStage.hpp"

#include <gtest/gtest.h>

#include "core/avatarButton.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/spellingLists.hpp"
#include "platform/art/AnimationPlayer.hpp"
#include "platform/art/SlotRenderer.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Button.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// Maya, girl B, with a saved look and a pet, on her way to an avatar screen.
class AvatarStage : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    spellingTest::resetAppState();
    gameSelected::resetAppState();
    spellingLists::resetAppState();
  }
  void enterAsMaya(int pet) {
    login::selectedChild = "Maya";
    login::localeVal = "en_US";
    login::languageSet = "English";
    login::defaultAvatarNumber = 4;  // girl B
    login::petsCounter = pet;
    choice::testSelected = "provided";
    spellingLists::currentProvidedSpellingList = {{"cat", "A cat."}, {"dog", "A dog."}};
    spellingLists::currentCorrectProvidedWordsString = "correctProvidedWordsGrade1";
    screen.prefs().setInt("MayapetsCounter", pet);
    screen.prefs().setInt("Mayacoins", 80);
    // A saved look: the third top (so the legs show), the second legs, a hat on.
    screen.prefs().setInt("MayacurrentChestIndex", 2);
    screen.prefs().setInt("MayacurrentLegsIndex", 1);
    screen.arrayPrefs().setBool("MayahatOn", true);
    screen.prefs().setInt("MayacurrentHat", 1);
  }
  GameObject& pet(int number) {
    return *screen.object("pets").child(static_cast<std::size_t>(number));
  }
  AnimationPlayer& character() {
    return *avatarButton::in(*screen.engine().scene())
                ->characters[4]
                .chest[0]
                ->parent()
                ->get<AnimationPlayer>();
  }
  ScreenFixture screen;
};

// Every screen that shows the child's avatar: the saved look, the owned pet built from its art,
// and the pet's pose there.
class AvatarStageScreens
    : public AvatarStage,
      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(AvatarStageScreens, DressTheSavedLookAndShowThePetWithItsArt) {
  const auto [scene, state] = GetParam();
  enterAsMaya(6);
  screen.load(scene);
  ASSERT_TRUE(screen.errors().empty()) << screen.errors().front();
  EXPECT_TRUE(login::defaultcharacterloaded);
  avatarButton* avatar = avatarButton::in(*screen.engine().scene());
  ASSERT_NE(avatar, nullptr);
  const auto& girlB = avatar->characters[4];
  EXPECT_TRUE(girlB.chest[2]->activeInHierarchy());
  EXPECT_TRUE(girlB.legs[1]->activeInHierarchy());
  EXPECT_TRUE(girlB.hats[1]->activeInHierarchy());
  EXPECT_FALSE(girlB.hair[0]->activeInHierarchy());

  EXPECT_TRUE(screen.shown("pet"));
  for (int n = 0; n < 10; ++n) EXPECT_EQ(pet(n).activeSelf(), n == 6) << n;
  EXPECT_NE(pet(6).getInChildren<SlotRenderer>(), nullptr);
  ASSERT_NE(pet(6).get<Animator>(), nullptr);
  EXPECT_EQ(pet(6).get<Animator>()->state(), state);
  screen.frames(2);
  EXPECT_EQ(pet(6).get<AnimationPlayer>()->current(), state);
}

TEST_P(AvatarStageScreens, ShowNoPetForAChildWithoutOne) {
  enterAsMaya(10);
  screen.load(GetParam().first);
  EXPECT_FALSE(screen.shown("pet"));
  EXPECT_TRUE(login::defaultcharacterloaded);
}

// Parts draw in the order of the figure's children: shoes go on after the clothes, so that the
// bare legs of a long dress end inside socks and boots instead of covering them.
TEST_F(AvatarStage, ShoesAreDrawnOverTheClothes) {
  enterAsMaya(10);
  screen.load("avatarStore");
  for (const GameObject* figure : {&screen.object("TKBoyA"), &screen.object("TKGirlA")}) {
    SCOPED_TRACE(figure->name());
    std::size_t lastTop = 0, firstShoe = figure->childCount();
    for (std::size_t i = 0; i < figure->childCount(); ++i) {
      const std::string& name = figure->child(i)->name();
      if (name.starts_with("TKFeet")) firstShoe = std::min(firstShoe, i);
      if (figure->child(i)->get<SlotRenderer>()->group == "body") lastTop = i;
    }
    EXPECT_GT(firstShoe, lastTop);
  }
}

// Every button of a screen, with its path, outside the avatar stage (which the star may touch).
void collectButtons(const GameObject& object, std::vector<const GameObject*>& buttons) {
  if (object.name() == "avatarButton") return;
  if (object.get<Button>() != nullptr) buttons.push_back(&object);
  for (const auto& child : object.children()) collectButtons(*child, buttons);
}

// The star of full marks never covers a button the child needs: the voice buttons, the ways out.
TEST_F(AvatarStage, TheGoldStarIsClearOfTheButtons) {
  enterAsMaya(0);
  screen.load("spellingTest");
  const Scene& scene = *screen.engine().scene();
  const Rect star = scene.rectOf(screen.object("goldStar"));
  std::vector<const GameObject*> buttons;
  collectButtons(screen.object("Canvas"), buttons);
  for (const char* shown : {"playword", "playSentenceButton", "slowButton", "menuButton"})
    EXPECT_NE(std::ranges::find(buttons, &screen.object(shown)), buttons.end()) << shown;
  for (const GameObject* button : buttons) {
    // Buttons of panels that open over the test (the voices, the keyboard help) are not beside it.
    if (button->path().find("Alert") != std::string::npos ||
        button->path().find("selectVoice") != std::string::npos)
      continue;
    SCOPED_TRACE(button->path());
    const Rect other = scene.rectOf(*button);
    const bool apart = star.x + star.width <= other.x || other.x + other.width <= star.x ||
                       star.y + star.height <= other.y || other.y + other.height <= star.y;
    EXPECT_TRUE(apart);
  }
}

struct Answer {
  int pet;
  bool right;
  const char* petState;
  const char* avatarClip;
};

// The pet and the avatar answer each judged word where the child can see it, and the pet goes
// back to sitting once its reaction has played.
class JudgedWords : public AvatarStage, public ::testing::WithParamInterface<Answer> {};

TEST_P(JudgedWords, MakeThePetAndTheAvatarAnswer) {
  const auto [number, right, petState, avatarClip] = GetParam();
  enterAsMaya(number);
  for (int i = 0; i < 10; ++i)
    spellingLists::currentProvidedSpellingList.push_back({"word" + std::to_string(i), "A word."});
  screen.load("spellingTest");
  screen.tap("startTest");
  screen.type(right ? spellingTest::word : "zzz");
  screen.press(Key::Enter);
  EXPECT_EQ(pet(number).get<Animator>()->state(), petState);
  EXPECT_EQ(pet(number).get<AnimationPlayer>()->current(), petState);
  EXPECT_EQ(character().current(), avatarClip);
  screen.frames(4 * 60);
  EXPECT_EQ(pet(number).get<AnimationPlayer>()->current(), "sit");
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
}

INSTANTIATE_TEST_SUITE_P(Answers, JudgedWords,
                         ::testing::Values(Answer{2, true, "lick", "TK_clap"},
                                           Answer{8, true, "play", "TK_clap"},
                                           Answer{2, false, "fidget", "TK_idlesad"}));

INSTANTIATE_TEST_SUITE_P(
    Screens, AvatarStageScreens,
    ::testing::Values(std::pair{"choice", "stand"}, std::pair{"testOrPractice", "sit"},
                      std::pair{"spellingTest", "sit"}, std::pair{"avatarStore", "sit"},
                      std::pair{"tablesMenu", "sit"}, std::pair{"TablesTester", "sit"},
                      std::pair{"customSpellingLists", "sit"}));

}  // namespace
}  // namespace quillby

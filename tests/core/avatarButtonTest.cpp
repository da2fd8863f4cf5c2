/*
 * Opens the avatar store for one child and character, works avatarButton through direct calls or
 * taps, and compares its counters with the parts and materials on show. Saved keys have to be put
 * in place before open, because the avatar is dressed from them while the scene loads, and avatar
 * stays null until then. The parts under test come from own(), which follows the character number
 * that open puts in login. Characters 0 to 2 are boys and 3 to 5 are girls, and several rules
 * differ between them.
 */
#include "core/avatarButton.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/avatarStoreFixture.hpp"
#include "core/characterSelection.hpp"
#include "core/login.hpp"
#include "platform/art/AnimationPlayer.hpp"
#include "platform/art/SlotRenderer.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

using Strings = std::vector<std::string>;

class AvatarScreen : public ::testing::Test, protected AvatarStoreRun {
 protected:
  // This accessor hides the base's pointer of the same name, so the qualified name is needed here
  // to reach the pointer.
  ScreenFixture& screen() { return *AvatarStoreRun::screen; }
};

TEST_F(AvatarScreen, AChildWithoutSavedKeysIsDressedInTheFirstOfEverything) {
  open(0);
  EXPECT_TRUE(login::defaultcharacterloaded);
  EXPECT_EQ(shown(own().legs), Strings{"TKLegsLA"});
  EXPECT_EQ(shown(own().chest), Strings{"TKShirtL"});
  EXPECT_EQ(shown(own().hair), Strings{"TKBHairA"});
  EXPECT_EQ(shown(own().feet), Strings{"TKFeetA"});
  EXPECT_TRUE(shown(own().hats).empty());
  EXPECT_FALSE(avatar->glasses[0]->activeSelf());
  // Slot 0 of a head holds the skin, from a list picked by character and then by colour. Slot 1 of
  // a chest holds the colour of the cloth.
  EXPECT_EQ(slot(avatar->heads[0], 0), avatar->skinMaterials[0][0]);
  EXPECT_EQ(slot(own().chest[0], 1), avatar->shirtMaterials[0]);
  // Only the chosen character shows.
  auto* selection = dynamic_cast<characterSelection*>(
      screen().engine().scene()->behaviourOfType("characterSelection"));
  ASSERT_EQ(selection->characterList.size(), 6u);
  for (int n = 0; n < 6; ++n) EXPECT_EQ(selection->characterList[n]->activeSelf(), n == 0);
  // The figure keeps its proportions whatever rect the screen gives it.
  const Rect drawn = screen().engine().scene()->rectOf(*selection->characterList[0]);
  EXPECT_NEAR(drawn.width / drawn.height, 0.5, 0.01);
  EXPECT_TRUE(screen().errors().empty()) << screen().errors().front();
}

TEST_F(AvatarScreen, SavedIndicesOutsideTheirListsFallBack) {
  // Each case runs in three steps: store puts the keys in, the avatar store opens for the
  // character, and check looks at the result. The fallbacks are not uniform: some reset the
  // counter, while others change just what is shown.
  struct Case {
    const char* what;
    int character;
    std::function<void(AvatarStoreRun&)> store;
    std::function<void(AvatarStoreRun&)> check;
  };
  const Case cases[] = {
      {"legs past the list", 0, [](auto& t) { t.setInt("currentLegsIndex", 9); },
       [](auto& t) {
         EXPECT_EQ(t.avatar->legsCounter, 0);
         EXPECT_EQ(shown(t.own().legs), Strings{"TKLegsLA"});
       }},
      {"negative shoes", 1, [](auto& t) { t.setInt("currentFeetIndex", -2); },
       [](auto& t) {
         EXPECT_EQ(t.avatar->feetCounter, 0);
         EXPECT_EQ(shown(t.own().feet), Strings{"TKFeetA"});
       }},
      {"hair past the list keeps its index", 2, [](auto& t) { t.setInt("currentHairIndex", 12); },
       [](auto& t) {
         // The counter stays at 12 although the first hair is shown, so hairCounter can't be used
         // as an index into the list without a range check.
         EXPECT_EQ(t.avatar->hairCounter, 12);
         EXPECT_EQ(shown(t.own().hair), Strings{"TKBHairA"});
       }},
      {"a girl's chest past her list shows the dress and no legs", 4,
       [](auto& t) {
         t.setInt("currentChestIndex", 40);
         t.setInt("currentLegsIndex", 2);
       },
       [](auto& t) {
         // Index 40 falls back to entry 0, which for a girl is the long dress, and the dress hides
         // the legs even though their saved index 2 is valid.
         EXPECT_EQ(shown(t.own().chest), Strings{"TKGDressL"});
         EXPECT_TRUE(shown(t.own().legs).empty());
       }},
      {"eyes of 4 or more", 0, [](auto& t) { t.setInt("currentEyes", 4); },
       [](auto& t) { EXPECT_EQ(t.avatar->eyeCounter, 0); }},
      {"a shirt colour past its list", 0, [](auto& t) { t.setInt("currentShirtMaterial", 77); },
       [](auto& t) {
         EXPECT_EQ(t.avatar->shirtMaterialCounter, 0);
         EXPECT_EQ(slot(t.own().chest[0], 1), t.avatar->shirtMaterials[0]);
       }},
      {"a legs colour past its list reads entry 0", 0,
       [](auto& t) { t.setInt("currentLegsMaterial", 99); },
       [](auto& t) { EXPECT_EQ(slot(t.own().legs[0], 0), t.avatar->legsMaterials[0]); }},
      {"a skin colour past its list reads entry 0", 3, [](auto& t) { t.setInt("currentSkin", 9); },
       [](auto& t) { EXPECT_EQ(slot(t.avatar->heads[3], 0), t.avatar->skinMaterials[3][0]); }},
      {"glasses colour past its list", 5,
       [](auto& t) {
         t.setBool("glassesOn", true);
         t.setInt("currentGlassesMaterial", 99);
       },
       [](auto& t) {
         EXPECT_TRUE(t.avatar->glasses[5]->activeSelf());
         EXPECT_TRUE(login::glassesOn);
         EXPECT_EQ(t.avatar->glassesCounter, 0);
       }},
      {"hat A with material 4 gets material 0", 3,
       [](auto& t) {
         t.setBool("hatOn", true);
         t.setInt("currentHat", 0);
         t.setInt("currentHatMaterial", 4);
       },
       [](auto& t) {
         // The limit depends on the hat: hat A has colours 0 to 3, so 4 falls back to 0, while in
         // the next case hat B has a fifth colour and keeps 4.
         EXPECT_EQ(t.avatar->hatMaterialCounter, 0);
         EXPECT_EQ(shown(t.own().hats), Strings{"HatA"});
         EXPECT_TRUE(shown(t.own().hair).empty());
       }},
      {"hat B keeps material 4", 3,
       [](auto& t) {
         t.setBool("hatOn", true);
         t.setInt("currentHat", 1);
         t.setInt("currentHatMaterial", 4);
       },
       [](auto& t) {
         EXPECT_EQ(t.avatar->hatMaterialCounter, 4);
         EXPECT_EQ(slot(t.own().hats[1], 0), t.avatar->hatBMaterials[4]);
       }},
      {"a boy's stored hat B index shows his only hat", 1,
       [](auto& t) {
         t.setBool("hatOn", true);
         t.setInt("currentHat", 1);
       },
       [](auto& t) { EXPECT_EQ(shown(t.own().hats), Strings{"HatA"}); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // A new run gives each case its own screen. The calls must go through run, because a bare open
    // or avatar would mean the test class's own, which stays unopened here.
    AvatarStoreRun run;
    test.store(run);
    run.open(test.character);
    // The check functions dereference avatar, so a failed lookup has to end the test here.
    ASSERT_NE(run.avatar, nullptr);
    test.check(run);
    EXPECT_TRUE(run.screen->errors().empty());
  }
}

TEST_F(AvatarScreen, ALookSavedInThisRunIsTheDefaultExceptForTheFourClothesColours) {
  // No key is stored in this test, so these static fields act as the defaults and must be set
  // before open. Feet colour 7 is taken over, but shirt colour 5 gives way to 0.
  login::currentLegsIndex = 1;
  login::currentHairIndex = 3;
  login::currentSkin = 2;
  login::currentShirtMaterial = 5;
  login::currentFeetMaterial = 7;
  open(0);
  EXPECT_EQ(login::currentHairIndex, 3);
  EXPECT_EQ(avatar->legsCounter, 1);
  EXPECT_EQ(avatar->hairCounter, 3);
  EXPECT_EQ(avatar->skinMaterialCounter, 2);
  EXPECT_EQ(avatar->feetMaterialCounter, 7);
  EXPECT_EQ(avatar->shirtMaterialCounter, 0);
  EXPECT_EQ(shown(own().hair), Strings{"TKBHairD"});
}

TEST_F(AvatarScreen, AGirlInTheDressShowsNoLegsAndOtherTopsShowThem) {
  setInt("currentChestIndex", 0);
  setInt("currentLegsIndex", 2);
  setInt("currentDressMaterial", 15);
  open(3);
  EXPECT_EQ(shown(own().chest), Strings{"TKGDressL"});
  EXPECT_TRUE(shown(own().legs).empty());
  // The dress fills the same slot as a shirt but from dressMaterials, with an index of its own.
  EXPECT_EQ(slot(own().chest[0], 1), avatar->dressMaterials[15]);
  // Moving to chest 1 brings the legs back at the saved index 2, which was kept while the dress
  // hid them.
  avatar->nextChest();
  EXPECT_EQ(shown(own().chest), Strings{"TKGDressS"});
  EXPECT_EQ(shown(own().legs), Strings{"TKLegsSB"});
}

TEST_F(AvatarScreen, ChoosingTheSecondTopResetsTheLegsColourForGirlsBAndCOnly) {
  for (int girl : {3, 4, 5}) {
    SCOPED_TRACE(girl);
    AvatarStoreRun run;
    run.open(girl);
    // A colour other than 0 is needed to tell a reset from a counter that was left alone.
    run.avatar->legsMaterialCounter = 6;
    run.avatar->nextChest();  // to chest 1
    EXPECT_EQ(run.avatar->legsMaterialCounter, girl == 3 ? 6 : 0);
  }
}

TEST_F(AvatarScreen, CyclingWrapsEachIndexWithinItsList) {
  open(0);
  // Three presses take the shoes through 1 and 2 and back to 0.
  for (int press = 0; press < 3; ++press) avatar->nextFeet();
  EXPECT_EQ(avatar->feetCounter, 0);
  EXPECT_EQ(shown(own().feet), Strings{"TKFeetA"});
  // The index passes through the list's length, which shows the first entry and becomes 0.
  for (std::size_t press = 0; press < own().legs.size(); ++press) avatar->nextLegs();
  EXPECT_EQ(avatar->legsCounter, 0);
  EXPECT_EQ(shown(own().legs), Strings{"TKLegsLA"});
  for (int press = 0; press < 5; ++press) avatar->nextSkinMaterial();
  EXPECT_EQ(avatar->skinMaterialCounter, 0);
  for (int press = 0; press < 3; ++press) avatar->nextHairMaterial();
  EXPECT_EQ(avatar->hairMaterialCounter, 0);
  avatar->nextChestMaterial();
  EXPECT_EQ(avatar->shirtMaterialCounter, 1);
  EXPECT_EQ(slot(own().chest[0], 1), avatar->shirtMaterials[1]);
}

TEST_F(AvatarScreen, TheHairButtonDoesNothingUnderAHat) {
  open(1);
  screen().tap("toggleHatButton");
  ASSERT_TRUE(login::hatOn);
  EXPECT_TRUE(shown(own().hair).empty());
  // If this tap moved the counter unseen, taking the hat off below would show a different hair
  // from TKBHairA.
  screen().tap("NextHairButton");
  EXPECT_EQ(avatar->hairCounter, 0);
  EXPECT_TRUE(shown(own().hair).empty());
  screen().tap("toggleHatButton");
  EXPECT_FALSE(login::hatOn);
  EXPECT_EQ(shown(own().hair), Strings{"TKBHairA"});
}

TEST_F(AvatarScreen, AGirlsHatsSwapStartingAtMaterialZeroAndCycleTheirOwnLists) {
  open(4);
  avatar->toggleHat();
  EXPECT_EQ(shown(own().hats), Strings{"HatA"});
  for (int press = 0; press < 4; ++press) avatar->nextHatMaterial();
  EXPECT_EQ(avatar->hatMaterialCounter, 0);  // hat A: four colours
  // This fifth press leaves the colour at 1, so the 0 found after nextHat proves that changing
  // hats resets it.
  avatar->nextHatMaterial();
  avatar->nextHat();
  EXPECT_EQ(shown(own().hats), Strings{"HatB"});
  EXPECT_EQ(avatar->hatCounter, 1);
  EXPECT_EQ(avatar->hatMaterialCounter, 0);
  for (int press = 0; press < 4; ++press) avatar->nextHatMaterial();
  EXPECT_EQ(avatar->hatMaterialCounter, 4);  // hat B: five colours
  EXPECT_EQ(slot(own().hats[1], 0), avatar->hatBMaterials[4]);
  // Taking the hat off and putting it on again starts over at hat A, even though hat B was worn
  // last.
  avatar->toggleHat();
  avatar->toggleHat();
  EXPECT_EQ(shown(own().hats), Strings{"HatA"});
  EXPECT_EQ(avatar->hatCounter, 0);
}

TEST_F(AvatarScreen, SavingCostsFiftyCoinsAndWritesTheWholeLookFirst) {
  // Fifty coins are exactly the price, so this is the smallest balance that can save, and it ends
  // at 0.
  open(2, 50);
  avatar->nextChest();
  avatar->toggleGlasses();
  screen().tap("saveLookButton");
  EXPECT_EQ(login::coinsCounter, 0);
  EXPECT_EQ(stored("coins"), 0);
  EXPECT_EQ(stored("currentChestIndex"), 1);
  EXPECT_TRUE(screen().arrayPrefs().getBool("MayaglassesOn"));
  // The hat was never touched, yet its key is written as 0. A key that was not written would read
  // as -1, the fallback of stored.
  EXPECT_EQ(stored("currentHat"), 0);
  EXPECT_EQ(stored("currentHatIndex"), -1);  // only the lobby writes it
  EXPECT_EQ(login::currentChestIndex, 1);
  EXPECT_EQ(screen().sceneName(), "login");
}

TEST_F(AvatarScreen, WithTooFewCoinsNothingIsSavedAndTheNoticeShows) {
  open(2, 49);
  EXPECT_TRUE(screen().shown("coinsAlert"));  // shown as the store opens
  // The notice from opening has to be closed first, or its presence after the save tap would prove
  // nothing.
  screen().tap("coinsAlertClose");
  EXPECT_FALSE(screen().shown("coinsAlert"));
  avatar->nextChest();
  screen().tap("saveLookButton");
  EXPECT_TRUE(screen().shown("coinsAlert"));
  EXPECT_EQ(screen().text("coinsAlertText"),
            screen().localization().text("UI", "change your avatar"));
  EXPECT_EQ(stored("coins"), 49);
  // The new top exists in the avatar's counter alone: -1 means that no key was written.
  EXPECT_EQ(stored("currentChestIndex"), -1);
  EXPECT_EQ(screen().sceneName(), "avatarStore");
}

TEST_F(AvatarScreen, LeavingByTheBackButtonKeepsTheOldLookAndTheCoins) {
  setInt("currentHairIndex", 2);
  open(0, 80);
  // This changes the look on screen, while the stored index stays 2 because nothing is saved on
  // the way out.
  avatar->NextHair();
  screen().tap("backButton");
  EXPECT_EQ(screen().sceneName(), "login");
  EXPECT_EQ(stored("coins"), 80);
  EXPECT_EQ(stored("currentHairIndex"), 2);
}

TEST_F(AvatarScreen, AnimationsRunOnTheChosenCharacterOnly) {
  open(3);
  auto* selection = dynamic_cast<characterSelection*>(
      screen().engine().scene()->behaviourOfType("characterSelection"));
  avatar->changeAction("TK_turnR45");
  for (int n = 0; n < 6; ++n) {
    auto* player = selection->characterList[n]->get<AnimationPlayer>();
    // Comparing with n == 3 checks both sides: the chosen character plays the clip and the other
    // five do not.
    EXPECT_EQ(player->current() == "TK_turnR45", n == 3) << n;
  }
  screen().frames(20);
  // A turn is drawn by shrinking the part's horizontal scale, so stopAction must set it back to 1
  // or the figure would stay narrow.
  EXPECT_LT(own().chest[0]->rect().scale.x, 1);  // turning: the figure narrows
  avatar->stopAction();
  EXPECT_FALSE(selection->characterList[3]->get<AnimationPlayer>()->playing());
  EXPECT_EQ(own().chest[0]->rect().scale.x, 1);
  for (const char* clip : {"TK_clap", "TK_idlesad", "TK_idlehappy", "TK_idle3", "TK_talk1",
                           "TK_cry", "victory1", "victory3", "victory5"})
    EXPECT_TRUE(selection->characterList[3]->get<AnimationPlayer>()->has(clip)) << clip;
}

}  // namespace
}  // namespace quillby

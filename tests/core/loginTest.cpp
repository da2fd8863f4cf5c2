/*
 * Plays the profile screen as a family would: first start and onboarding, language choice, adding,
 * picking and deleting children, and the notices about the store. Taps and typed text go through
 * ScreenFixture, and the results are read from the screen, the preference store, the data folder
 * and the static fields of login. Children live in numbered slots, name1 onwards, and a free slot
 * holds its own key as its value. A restart begins a new process on the same store, while a plain
 * load keeps the app state, so the choice between them decides what a test proves.
 */
#include "core/login.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "core/avatarButton.hpp"
#include "core/choice.hpp"
#include "lists/spellingLists.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/localization/Locales.hpp"
#include "spelling/gameSelected.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// A profile screen past its onboarding, as a parent sees it on every start after the first.
class ProfileScreen : public ::testing::Test {
 protected:
  // The onboarding flag is cleared before the load, because the screen looks at it when it starts.
  void SetUp() override {
    screen.arrayPrefs().setBool("firstOpen", false);
    screen.load("login");
  }
  // Adds a child through the field and the lobby, which leads on to the hub; then back to the
  // profile screen, as the hub's change-user button does.
  void addChild(const std::string& name, int slot, const char* character = "character0") {
    // With no children the first field is already open, and later slots need the add button first.
    // Enter submits the name and opens the lobby, where tapping a character leads to the hub.
    if (!screen.shown("name" + std::to_string(slot) + "Input")) screen.tap("addUserButton");
    screen.tap("name" + std::to_string(slot) + "Input");
    screen.type(name);
    screen.press(Key::Enter);
    screen.tap(character);
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    ASSERT_EQ(screen.sceneName(), "choice");
    screen.load("login");
  }
  ScreenFixture screen;
};

TEST_F(ProfileScreen, WithNoChildOnlyTheFirstFieldIsShownAndFocused) {
  EXPECT_TRUE(screen.shown("name1Input"));
  EXPECT_FALSE(screen.shown("name1Button"));
  EXPECT_FALSE(screen.shown("name2Input"));
  EXPECT_FALSE(screen.shown("addUserButton"));
  EXPECT_FALSE(screen.shown("deleteUserButton"));
  EXPECT_TRUE(login::selectedChild.empty());
  screen.type("Ann");  // typed straight into the focused field
  EXPECT_EQ(screen.field("name1Input"), "Ann");
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(ProfileScreen, NamesAreCheckedForLengthClashesAndPaths) {
  struct Case {
    std::string name;
    bool accepted;
  };
  // Names may be 3 to 14 characters long: "Al" has 2 and the longer Alexandrina has 15, one too
  // many. "ALI" must come after "Ali", as it is refused for differing only in case. "a/b" is long
  // enough but holds a path separator, and "name3" is the value that marks a free slot.
  const Case cases[] = {{"Al", false},  {"Alexandrinaaaaa", false},
                        {"Ali", true},  {"Alexandrinaaaa", true},
                        {"ALI", false}, {"a/b", false},
                        {"..", false},  {"name3", false},
                        {"Zoë", true}};
  int slot = 1;
  for (const auto& [name, accepted] : cases) {
    SCOPED_TRACE(name);
    if (!screen.shown("name" + std::to_string(slot) + "Input")) screen.tap("addUserButton");
    screen.tap("name" + std::to_string(slot) + "Input");
    screen.type(name);
    screen.tap("submitName");
    EXPECT_EQ(screen.shown("avatarLobby"), accepted);
    EXPECT_EQ(screen.shown("uniquenamealert"), !accepted);
    // A character has to be picked to complete the child, and the reload then offers the next
    // slot. A refused name leaves the slot number alone, so the next case types into the same
    // field, which the refusal has emptied.
    if (accepted) {
      EXPECT_EQ(screen.prefs().getString("name" + std::to_string(slot)), name);
      screen.tap("character1");
      screen.load("login");
      ++slot;
    } else {
      EXPECT_EQ(screen.field("name" + std::to_string(slot) + "Input"), "");
      screen.tap("closeAlertButton");
    }
  }
  // Three names were accepted, so the slot went from 1 to 4.
  EXPECT_EQ(slot, 4);
}

TEST_F(ProfileScreen, PickingAChildLoadsItsKeysAndOpensTheLobbyOnlyWithoutACharacter) {
  addChild("Maya", 1);
  screen.restart("login");
  // These keys are written after the screen has started, so finding 37 and 55 below shows that a
  // child's values are read at the tap and not at start-up.
  screen.prefs().setInt("Mayacoins", 37);
  screen.prefs().setInt("MayalastPlayedAdditionChallenge", 55);
  screen.tap("name1Button");
  EXPECT_TRUE(login::apphasbeeninitialised);
  EXPECT_EQ(login::coinsCounter, 37);
  EXPECT_EQ(login::lastPlayedAdditionChallenge, 55);
  // A stored character takes the child past the lobby and straight to the hub.
  EXPECT_EQ(login::defaultAvatarNumber, 0);  // character0 was chosen
  EXPECT_EQ(screen.sceneName(), "choice");
}

TEST_F(ProfileScreen, TheLobbyRewritesBestGameTimesToSixEntriesAndSavesThePreset) {
  // This list has four entries. Submitting the name keeps the first three and fills up with zeros
  // to six, so 4, 5, 6, 7 becomes 4, 5, 6, 0, 0, 0. A list that did not exist becomes six zeros.
  screen.arrayPrefs().setIntArray("MayabestGameTimesgrade2", std::vector<int>{4, 5, 6, 7});
  screen.tap("name1Input");
  screen.type("Maya");
  screen.press(Key::Enter);
  ASSERT_TRUE(screen.shown("avatarLobby"));
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesgrade1"), std::vector<int>(6, 0));
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesgrade2"),
            (std::vector<int>{4, 5, 6, 0, 0, 0}));
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesadvanced7"), std::vector<int>(6, 0));
  EXPECT_FALSE(screen.prefs().hasKey("MayabestGameTimespreschool"));

  screen.tap("character3");  // girl A: the dress
  EXPECT_EQ(screen.prefs().getInt("MayadefaultAvatarNumber"), 3);
  // The fallback of -1 tells a stored 0 from a missing key. The hat flag below uses true as its
  // fallback for the same reason: only a stored false passes.
  EXPECT_EQ(screen.prefs().getInt("MayacurrentChestIndex", -1), 0);
  EXPECT_EQ(screen.prefs().getInt("MayacurrentDressMaterial", -1), 15);
  EXPECT_EQ(screen.prefs().getInt("MayacurrentLegsIndex", -1), 2);
  EXPECT_EQ(screen.prefs().getInt("MayacurrentHatIndex", -1), 0);
  EXPECT_FALSE(screen.prefs().hasKey("MayacurrentHat"));
  EXPECT_FALSE(screen.arrayPrefs().getBool("MayahatOn", true));
}

TEST_F(ProfileScreen, DeletingResetsTheChildsListsAndProgressButKeepsCoinsAndTouchesNoOtherFolder) {
  addChild("Maya", 1);
  addChild("Leo", 2);
  addChild("Ivy", 3);
  // ArrayPrefs works on the store of the running process, and the restart below replaces that
  // store. Holding it in an optional lets emplace build a new one in the same place, so the name
  // prefs goes on to read the new store.
  std::optional<ArrayPrefs> firstRun(screen.arrayPrefs());
  ArrayPrefs& prefs = *firstRun;
  prefs.setStringArray("MayacorrectProvidedWordsGrade1", std::vector<std::string>{"cat"});
  prefs.setStringArray("MayacorrectFrenchProvidedWordsGrade1", std::vector<std::string>{"chat"});
  prefs.setStringArray("MayacustomListNames", std::vector<std::string>{"week1"});
  prefs.setStringArray("Mayaweek1", std::vector<std::string>{"dog"});
  screen.prefs().setInt("Mayacoins", 12);
  // Real files show how far the deletion reaches: a recording in a subfolder of Maya's folder has
  // to go, and Leo's file has to stay.
  std::filesystem::create_directories(screen.dataFolder() / "Maya" / "week1");
  std::ofstream(screen.dataFolder() / "Maya" / "week1" / "dogwordAudio.wav") << "x";
  std::filesystem::create_directories(screen.dataFolder() / "Leo");
  std::ofstream(screen.dataFolder() / "Leo" / "keep.txt") << "x";

  screen.restart("login");
  screen.tap("deleteUserButton");
  screen.answerParentalGate();
  ASSERT_EQ(screen.text("userButton1"), "Maya");
  screen.tap("userButton1");
  screen.tap("confirmDeleteButton");

  firstRun.emplace(screen.arrayPrefs());  // the store of the restarted process
  // Deleting slot 1 moves the later children up by one, Leo to 1 and Ivy to 2. The last slot gets
  // its own key as its value, which marks it free, and its button disappears.
  EXPECT_EQ(screen.prefs().getString("name1"), "Leo");
  EXPECT_EQ(screen.prefs().getString("name2"), "Ivy");
  EXPECT_EQ(screen.prefs().getString("name3"), "name3");
  EXPECT_EQ(screen.text("name1Button"), "Leo");
  EXPECT_FALSE(screen.shown("name3Button"));
  EXPECT_TRUE(prefs.getStringArray("MayacorrectProvidedWordsGrade1").empty());
  EXPECT_EQ(prefs.getStringArray("MayacorrectFrenchProvidedWordsGrade1").size(), 1u);
  EXPECT_TRUE(prefs.getStringArray("Mayaweek1").empty());
  EXPECT_TRUE(prefs.getStringArray("MayacustomListNames").empty());
  EXPECT_EQ(prefs.getIntArray("MayabestTimesadvanced"), std::vector<int>(7, 0));
  // Coins survive the deletion, so a new child with the same name would find 12 of them under the
  // same key.
  EXPECT_EQ(screen.prefs().getInt("Mayacoins"), 12);
  EXPECT_EQ(screen.prefs().getInt("MayadefaultAvatarNumber"), 10);
  // The folder itself stays and everything in it goes, the week1 subfolder included.
  EXPECT_TRUE(std::filesystem::is_directory(screen.dataFolder() / "Maya"));
  EXPECT_TRUE(std::filesystem::is_empty(screen.dataFolder() / "Maya"));
  EXPECT_TRUE(std::filesystem::exists(screen.dataFolder() / "Leo" / "keep.txt"));
  EXPECT_TRUE(screen.errors().empty());
}

// A child's profile holds its lists, recordings and progress: a child tapping and pressing whatever
// the screen offers gets no further than the parental gate, and closing the gate deletes nothing.
// A grown-up who answers it picks the child, and the question still defaults to Keep.
TEST_F(ProfileScreen, DeletingAChildWaitsBehindTheParentalGate) {
  addChild("Maya", 1);
  addChild("Leo", 2);
  // A child can reach only what is visible, so hidden names are skipped instead of tapped.
  const auto tapWhatIsShown = [&](std::initializer_list<const char*> names) {
    for (const char* name : names)
      if (screen.shown(name)) screen.tap(name);
  };
  // Three rounds show that closing the gate leaves nothing half open: each new attempt meets the
  // gate again, with neither the picker nor the question behind it.
  for (int attempt = 0; attempt < 3; ++attempt) {
    screen.tap("deleteUserButton");
    EXPECT_TRUE(screen.shown("parentalAlert"));
    EXPECT_FALSE(screen.shown("uniquenamealert"));
    tapWhatIsShown({"key1", "checkKey", "userButton1", "confirmDeleteButton"});
    // Enter is tried as well as taps, since a key press could set off a default button that no tap
    // reaches.
    screen.press(Key::Enter);
    tapWhatIsShown({"userButton1", "confirmDeleteButton"});
    EXPECT_EQ(screen.text("alertText"), "Get an adult to continue!");
    screen.tap("gateClose");
    EXPECT_FALSE(screen.shown("parentalAlert"));
    EXPECT_FALSE(screen.shown("uniquenamealert"));
    EXPECT_FALSE(screen.shown("deletealert"));
  }
  EXPECT_EQ(screen.prefs().getString("name1"), "Maya");
  EXPECT_EQ(screen.prefs().getString("name2"), "Leo");

  screen.tap("deleteUserButton");
  screen.answerParentalGate();
  EXPECT_FALSE(screen.shown("parentalAlert"));
  EXPECT_EQ(screen.text("userButton1"), "Maya");
  EXPECT_EQ(screen.text("userButton2"), "Leo");
  screen.tap("userButton1");
  // Keeping the child returns to the picker, so the same button can be tapped again without
  // another round at the gate.
  screen.press(Key::Enter);  // the question's default keeps the child
  EXPECT_EQ(screen.prefs().getString("name1"), "Maya");
  screen.tap("userButton1");
  screen.tap("confirmDeleteButton");
  EXPECT_EQ(screen.prefs().getString("name1"), "Leo");
  // Leo moved up to slot 1, so slot 2 is free and holds its own key.
  EXPECT_EQ(screen.prefs().getString("name2"), "name2");
  EXPECT_TRUE(screen.errors().empty());
}

// The picker's buttons are labelled with the children's names; a name is never an object name, so
// repeated openings, the name alert after it and names spelled like scene objects all behave.
TEST_F(ProfileScreen, ThePickerListsTheChildrenOfTheMomentAndDeletesTheOneChosen) {
  // The second child bears the name of the warning panel's scene object. Finding a button by its
  // label would hit that panel, so the picker has to go by slot number.
  addChild("Maya", 1);
  addChild("deletealert", 2);
  addChild("Ivy", 3);
  addChild("Leo", 4);
  // Collects the labels of visible buttons only, so a button left over from an earlier opening
  // would show up as an extra name.
  const auto pickerLabels = [&] {
    std::vector<std::string> shown;
    for (int i = 1; i <= 4; ++i)
      if (screen.shown("userButton" + std::to_string(i)))
        shown.push_back(screen.text("userButton" + std::to_string(i)));
    return shown;
  };
  screen.tap("deleteUserButton");
  screen.answerParentalGate();
  EXPECT_EQ(pickerLabels(), (std::vector<std::string>{"Maya", "deletealert", "Ivy", "Leo"}));
  // The close button sits below the fourth entry, not over it.
  const Rect fourth = screen.engine().scene()->rectOf(screen.object("userButton4"));
  // The y axis runs downwards, so the close button's top must be at or below the fourth entry's
  // bottom edge.
  const Rect close = screen.engine().scene()->rectOf(screen.object("closeAlertButton"));
  EXPECT_GE(close.y, fourth.y + fourth.height);

  screen.tap("userButton2");  // the child named like the warning panel
  EXPECT_TRUE(screen.shown("deletealert"));
  screen.tap("confirmDeleteButton");
  // Removing slot 2 moves Ivy from 3 to 2 and Leo from 4 to 3, which frees slot 4.
  EXPECT_EQ(screen.prefs().getString("name2"), "Ivy");
  EXPECT_EQ(screen.prefs().getString("name4"), "name4");

  screen.tap("deleteUserButton");  // a second opening in the same visit asks the gate again
  screen.answerParentalGate();
  EXPECT_EQ(pickerLabels(), (std::vector<std::string>{"Maya", "Ivy", "Leo"}));
  // Leo is now the last child, so his slot is freed and no other child moves.
  screen.tap("userButton3");
  screen.tap("confirmDeleteButton");
  EXPECT_EQ(screen.prefs().getString("name3"), "name3");
  EXPECT_EQ(screen.prefs().getString("name2"), "Ivy");

  // The name alert after the picker shows no child's delete button.
  screen.tap("addUserButton");
  screen.tap("name3Input");
  // Nothing was typed, so the empty name is refused. The name alert shares its close button with
  // the picker, and picker buttons that were still switched on would appear with it.
  screen.tap("submitName");
  EXPECT_TRUE(screen.shown("uniquenamealert"));
  EXPECT_TRUE(pickerLabels().empty());
  EXPECT_TRUE(screen.errors().empty());
}

// The start screen's links for parents: the privacy page and terms in the stored locale's version,
// the feedback mail and the panel of users' words.
TEST(StartScreenLinks, PagesFollowTheStoredLocaleAndTheMailCarriesTheSubject) {
  struct Case {
    const char* locale;
    const char* privacy;
    const char* terms;
  };
  // Swedish has its own version of both pages. Spanish, French and German have their own privacy
  // page and share the general terms, and British English uses the general version of both.
  const Case cases[] = {
      {"sv_SE", "https://quillby.app/sv/privacy", "https://quillby.app/sv/terms"},
      {"es_ES", "https://quillby.app/es/privacy", "https://quillby.app/terms"},
      {"fr_FR", "https://quillby.app/fr/privacy", "https://quillby.app/terms"},
      {"de_DE", "https://quillby.app/de/privacy", "https://quillby.app/terms"},
      {"en_GB", "https://quillby.app/privacy", "https://quillby.app/terms"},
  };
  ScreenFixture screen;
  screen.arrayPrefs().setBool("firstOpen", false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    screen.prefs().setString("localeVal", c.locale);
    // The locale is read at start-up, so each row needs a restart. The list of opened pages is
    // emptied after it, to hold just this row's two taps in their order.
    screen.restart("login");
    screen.device().openedUrls.clear();
    screen.tap("privacyButton");
    screen.tap("termsButton");
    EXPECT_EQ(screen.device().openedUrls, (std::vector<std::string>{c.privacy, c.terms}));
  }
  screen.device().openedUrls.clear();
  screen.tap("feedbackButton");
  ASSERT_EQ(screen.device().openedUrls.size(), 1u);
  // rfind with position 0 matches only at the very start, so this checks the recipient and that a
  // subject follows, whatever its wording.
  EXPECT_EQ(screen.device().openedUrls[0].rfind("mailto:hello@quillby.app?subject=", 0), 0u);
  screen.tap("wordsButton");
  EXPECT_TRUE(screen.shown("wordsFromOurUsers"));
  screen.tap("wordsClose");
  EXPECT_FALSE(screen.shown("wordsFromOurUsers"));
  EXPECT_TRUE(screen.errors().empty());
}

TEST(StartUp, TheNameFieldsShowTheirPlaceholderInTheDisplayLanguage) {
  for (const char* locale : {"en_US", "fr_FR", "sv_SE"}) {
    SCOPED_TRACE(locale);
    ScreenFixture screen(locale);
    screen.load("login");
    EXPECT_TRUE(screen.localization().hasText("UI", "Type a name"));
    const std::string expected = screen.localization().text("UI", "Type a name");
    EXPECT_EQ(screen.object("name1Input").get<InputField>()->placeholder, expected);
  }
}

// A slot holding far more than any name the app writes is read back at the longest name it does
// write, so the profile screen is laid out at once.
TEST_F(ProfileScreen, AHugeStoredNameIsReadBackAtTheLongestNameLength) {
  screen.prefs().setString("name1", std::string(100000, 'x'));
  // The accented letter takes two bytes. The limit counts characters, so the name comes back as
  // that letter and 13 more: 14 characters in 15 bytes.
  screen.prefs().setString("name2", "\xC3\xA9" + std::string(20, 'y'));
  screen.restart("login");
  EXPECT_EQ(screen.text("name1Button"), std::string(14, 'x'));
  EXPECT_EQ(screen.text("name2Button"), "\xC3\xA9" + std::string(13, 'y'));
  EXPECT_EQ(login::names.size(), 2u);
  EXPECT_TRUE(screen.errors().empty());
}

// How the store fared with its file is told on the profile screen, in the display language.
TEST_F(ProfileScreen, TellsTheParentWhenProgressIsNotSavedOrTheStoreWasRepaired) {
  addChild("Maya", 1);
  EXPECT_FALSE(screen.shown("storeNotice"));
  // The callbacks given to restart below change this file or its neighbours, so that the store
  // opened by that restart meets the damage.
  const auto file = screen.dataFolder() / "preferences.sqlite";

  // A folder where the write-ahead log goes: the file is kept, the child is still there.
  screen.restart("login", [&] { std::filesystem::create_directory(file.string() + "-wal"); });
  // SQLite needs a file of that name for its log and finds a folder, so the store cannot save as
  // usual and the parent is told.
  EXPECT_TRUE(screen.shown("storeNotice"));
  EXPECT_EQ(screen.text("storeNotice"), screen.localization().text("UI", "datanotsaved"));
  EXPECT_FALSE(screen.text("storeNotice").empty());

  // A damaged file: moved aside, and the parent is told.
  screen.restart("login", [&] {
    // The folder from the step before is removed first, so that this start meets the damaged file
    // alone.
    std::filesystem::remove(file.string() + "-wal");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a database at all";
  });
  EXPECT_TRUE(screen.shown("storeNotice"));
  EXPECT_EQ(screen.text("storeNotice"), screen.localization().text("UI", "datarepaired"));

  // The notice is about one start only: the replaced file opens normally the next time.
  screen.restart("login");
  EXPECT_FALSE(screen.shown("storeNotice"));
  EXPECT_TRUE(screen.errors().empty());
}

TEST(StartUp, AStoredLocaleTheAppDoesNotOfferBecomesUsEnglishBeforeTheVoice) {
  ScreenFixture screen;
  screen.prefs().setString("localeVal", "pt_BR");
  screen.load("login");
  EXPECT_EQ(login::localeVal, "en_US");
  // The replacement is written back to the store too, so the next start finds a locale that the
  // app offers. The voice uses the same tag with a hyphen.
  EXPECT_EQ(screen.prefs().getString("localeVal"), "en_US");
  EXPECT_EQ(screen.voice().localeTag(), "en-US");
}

TEST(StartUp, FirstOpenTakesTheDeviceLanguageWhenOffered) {
  struct Case {
    const char* device;
    const char* locale;
    const char* language;
  };
  // The encoding after the dot is ignored, but language and region must both match. Canadian
  // French therefore becomes US English and not the French of France, and so does "C", which names
  // no language.
  for (const auto& [device, locale, language] :
       {Case{"fr_FR.UTF-8", "fr_FR", "French"}, Case{"fr_CA.UTF-8", "en_US", "English"},
        Case{"en_GB", "en_GB", "English"}, Case{"C", "en_US", "English"}}) {
    SCOPED_TRACE(device);
    ScreenFixture screen(device);
    screen.load("login");
    EXPECT_EQ(login::localeVal, locale);
    EXPECT_EQ(screen.prefs().getString("languageSet"), language);
    EXPECT_TRUE(screen.shown("onboarding"));
  }
}

TEST(StartUp, ReturningAfterAPickCountsTheVisitAndKeepsTheWordAssets) {
  ScreenFixture screen;
  screen.load("login");
  // This has to come before the size check, because asking the list anything makes it read its
  // words.
  EXPECT_FALSE(login::dict.read()) << "the word list waits for the list editor's first question";
  EXPECT_GT(login::dict.size(), 1000u);
  EXPECT_GT(login::definitionWords.size(), 1000u);
  EXPECT_TRUE(screen.permissions().wasRequested("android.permission.POST_NOTIFICATIONS") ||
              screen.permissions().granted("android.permission.POST_NOTIFICATIONS"));
  // Picking a child sets this flag, so the second load counts as a return. The one-word list is a
  // marker: it would be gone if the load fetched the word assets again.
  login::apphasbeeninitialised = true;
  login::dict.assign(std::vector<std::string>{"KEPT"});
  screen.load("login");
  // One event after two loads means that the first start logged none. ASSERT stops the test before
  // an empty list is indexed.
  ASSERT_EQ(screen.analytics().events().size(), 1u);
  EXPECT_EQ(screen.analytics().events()[0].name, "select_content");
  EXPECT_EQ(screen.analytics().events()[0].parameters.at("content"), "returntologin");
  EXPECT_EQ(login::dict.size(), 1u);
  EXPECT_TRUE(login::dict.contains("KEPT"));
}

// The word list is read late, but it is still the list of the language it was chosen in.
TEST(StartUp, TheWordListReadLateIsOfTheLanguageChosenAtTheStart) {
  ScreenFixture screen;
  screen.load("login");
  // The locale changes between the load and the first question to the list. English words are
  // still found and German ones are not, so the language is fixed at the load.
  screen.localization().selectLocale("de_DE", "German (de)");
  EXPECT_TRUE(login::dict.contains("HOUSE"));
  EXPECT_FALSE(login::dict.contains("STRASSE"));
}

TEST(StartUp, PushHandlersAreRegisteredOnceAfterTheServiceCheck) {
  ScreenFixture screen;
  screen.load("login");
  // The service check finishes some frames after the load, so the loop waits for it, up to 200
  // frames. The five frames after it give a second registration the time to show up.
  for (int i = 0; i < 200 && screen.hostedServices().pushRegistrations() == 0; ++i)
    screen.frames(1);
  screen.frames(5);
  EXPECT_EQ(screen.hostedServices().pushRegistrations(), 1);
  EXPECT_TRUE(screen.log().capturedContains(LogLevel::Info, "dependencies are resolved"));
}

TEST(Onboarding, PagesRunInOrderAndTheLastOneEndsItForGood) {
  ScreenFixture screen("fr_FR");
  screen.load("login");
  EXPECT_EQ(screen.text("onboardingText1"),
            screen.localization().text("Scripts", "onboardingpage1"));
  // Each of the first four pages quotes a review, the first one too.
  EXPECT_TRUE(screen.shown("reviews"));
  EXPECT_EQ(screen.text("reviews"), screen.localization().text("UI", "review1"));
  // The key itself on screen would mean that the translation was not found.
  EXPECT_NE(screen.text("reviews"), "review1");
  for (int page = 2; page <= 4; ++page) screen.tap("nextPageButton");
  EXPECT_TRUE(screen.shown("onboardingImages4"));
  EXPECT_TRUE(screen.shown("onboardingText4"));
  EXPECT_FALSE(screen.shown("onboardingText3"));
  // The fourth page changes the avatar's clothes by itself, and the five counters together tell
  // one outfit from the next.
  auto& outfit = *avatarButton::in(*screen.engine().scene());
  const auto look = [&] {
    return std::vector<int>{outfit.chestCounter, outfit.legsCounter, outfit.feetCounter,
                            outfit.legsMaterialCounter, outfit.hairMaterialCounter};
  };
  const auto first = look();
  EXPECT_NE(first, std::vector<int>(5, 0));  // changed at once on entering the page
  // The outfit changes once a second. After 0.5 seconds it is still the same, and after 1.1
  // seconds in all it has changed.
  screen.seconds(0.5);
  EXPECT_EQ(look(), first);
  screen.seconds(0.6);
  EXPECT_NE(look(), first);  // and again a second later
  screen.tap("nextPageButton");
  EXPECT_FALSE(screen.shown("reviews"));
  EXPECT_FALSE(screen.shown("readytolearn"));  // French
  // The flag is still set on the last page, so closing the app here would bring the onboarding
  // back. Only the next tap clears it, and false is stored as the integer 0.
  EXPECT_TRUE(screen.arrayPrefs().getBool("firstOpen", true));
  screen.tap("nextPageButton");
  EXPECT_FALSE(screen.shown("onboarding"));
  EXPECT_EQ(screen.prefs().getInt("firstOpen", -1), 0);
  EXPECT_TRUE(screen.shown("name1Input"));
}

TEST(LanguageSwitch, ChangesTextsVoiceKeysAndReloadsTheWordAssets) {
  ScreenFixture screen;
  screen.arrayPrefs().setBool("firstOpen", false);
  screen.load("login");
  screen.tap("currentLanguageButton");
  ASSERT_TRUE(screen.shown("germanflag"));
  screen.tap("germanflag");
  EXPECT_EQ(login::localeVal, "de_DE");
  EXPECT_EQ(login::languageSet, "German");
  // A saved voice belongs to the language it was chosen in, so the switch resets it.
  EXPECT_EQ(screen.prefs().getString("currentVoice"), "notsetyet");
  EXPECT_EQ(screen.voice().localeTag(), "de-DE");
  EXPECT_EQ(screen.text("languageConfirm"), "Ihre Sprache wurde auf Deutsch eingestellt.");
  EXPECT_FALSE(screen.shown("readytolearn"));
  EXPECT_FALSE(screen.shown("germanflag"));
  EXPECT_TRUE(screen.shown("keyboardlanguagealert"));
  // The text already on screen is translated without a reload. The second check rules out the
  // English key showing in its place.
  EXPECT_EQ(screen.text("subtitle"), screen.localization().text("UI", "Who is learning today?"));
  EXPECT_NE(screen.text("subtitle"), "Who is learning today?");
  // Unlike a bare change of locale, the switch also replaces the word list.
  EXPECT_TRUE(login::dict.contains("STRASSE"));
  screen.tap("closeKeyboardAlertButton");
  EXPECT_FALSE(screen.shown("keyboardlanguagealert"));
  EXPECT_TRUE(screen.errors().empty());
}

TEST(LanguageSwitch, EveryRowSetsItsKeysFlagVoiceAndConfirmation) {
  struct Row {
    const char* button;
    const char* locale;
    const char* language;
    const char* voice;
    const char* flag;
  };
  const Row rows[] = {{"americaflag", "en_US", "English", "en-US", "usflag"},
                      {"englandflag", "en_GB", "English", "en-GB", "gbflag"},
                      {"aussieflag", "en_AU", "English", "en-AU", "auflag"},
                      {"frenchflag", "fr_FR", "French", "fr-FR", "frflag"},
                      {"spanishflag", "es_ES", "Spanish", "es-ES", "esflag"},
                      {"germanflag", "de_DE", "German", "de-DE", "deflag"},
                      {"swedenflag", "sv_SE", "Swedish", "sv-SE", "seflag"}};
  // One fixture serves all rows, so each switch starts from the language of the row before, and
  // leftovers from it would fail the checks.
  ScreenFixture screen;
  screen.arrayPrefs().setBool("firstOpen", false);
  screen.load("login");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    // Choosing a language closes the list of flags, so it is opened again for each row.
    screen.tap("currentLanguageButton");
    screen.tap(row.button);
    EXPECT_EQ(screen.prefs().getString("localeVal"), row.locale);
    EXPECT_EQ(screen.prefs().getString("languageSet"), row.language);
    EXPECT_EQ(screen.voice().localeTag(), row.voice);
    EXPECT_EQ(screen.object("currentflag").get<Image>()->sprite,
              std::string("art/flags/") + row.flag + ".svg");
    EXPECT_EQ(screen.text("languageConfirm"),
              std::string(LocaleTable::find(row.locale)->confirmationText));
    EXPECT_EQ(screen.localization().languageFolder(), languageFolderOf(row.locale));
    EXPECT_EQ(screen.shown("readytolearn"), std::string(row.language) == "English");
    screen.tap("closeKeyboardAlertButton");
  }
  // Swedish is the last row, so it is the language a new process has to find in the store. A new
  // last row would change the values expected here.
  screen.restart("login");
  EXPECT_EQ(login::localeVal, "sv_SE");
  EXPECT_EQ(screen.voice().localeTag(), "sv-SE");
  EXPECT_EQ(screen.text("subtitle"), screen.localization().text("UI", "Who is learning today?"));
  EXPECT_TRUE(screen.errors().empty());
}

}  // namespace
}  // namespace quillby

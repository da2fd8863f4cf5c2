/*
 * Drives the custom-lists screen through a ScreenFixture: a test stores lists, loads the scene,
 * taps objects by name or path, and checks what is shown, what is stored and which scene is open.
 * The fixture class starts with three children, Maya being the chosen one. Its helpers write
 * through a CustomListStore on the fixture's own preferences and data folder, so the test and the
 * screen work on the same data. The screens also keep state in static fields, which is why it is
 * reset both before and after a test. Deleting and sharing pass through the parental gate first,
 * and the question follows once it is answered.
 */
#include "lists/customSpellingLists.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/spellingLists.hpp"
#include "platform/audio/WavFile.hpp"
#include "platform/engine/Picture.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Text.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

using Strings = std::vector<std::string>;
using Result = CustomListStore::Result;

// Gives word1, word2 and so on up to `count`. No word repeats, so a list made from them has
// exactly `count` words to measure progress against.
Strings wordsOf(int count) {
  Strings words;
  for (int i = 0; i < count; ++i) words.push_back("word" + std::to_string(i + 1));
  return words;
}

// The custom-lists screen of Maya, who shares the device with the children `others`.
class CustomListsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    customSpellingLists::resetAppState();
    spellingLists::resetAppState();
    children({"Maya", "Leo", "Zoe"});
    login::selectedChild = "Maya";
    login::coinsCounter = 75;
    choice::testSelected = "custom";
  }
  void TearDown() override {
    customSpellingLists::resetAppState();
    spellingLists::resetAppState();
    login::names.clear();
  }
  // The profile slots, as stored and as the profile screen leaves them in the app state.
  void children(const Strings& names) {
    // With three names, slots 1 to 3 hold them and slot 4 holds its own key, "name4". A slot whose
    // value equals its key counts as free and is not offered as a child.
    login::names = names;
    for (int slot = 1; slot <= 4; ++slot) {
      const std::string key = "name" + std::to_string(slot);
      screen.prefs().setString(key, slot <= static_cast<int>(names.size())
                                        ? names[static_cast<std::size_t>(slot - 1)]
                                        : key);
    }
  }
  // Made anew for each call, so a check after a tap starts from what the screen has written and
  // not from an object created earlier.
  CustomListStore store() {
    return CustomListStore(screen.prefs(), screen.log(), screen.dataFolder());
  }
  // Marks the first `right` words as correct, so `right` must not exceed the number of words. With
  // 0 no progress is written here. A failing ASSERT leaves this helper but not the test that
  // called it.
  void makeList(const std::string& child, const std::string& list, const Strings& words,
                int right = 0, CustomListStore::Origin origin = CustomListStore::Origin::Typed) {
    ASSERT_EQ(store().createList(child, list, words, origin), Result::Done) << list;
    if (right > 0)
      store().saveCorrectWords(child, list, Strings(words.begin(), words.begin() + right));
  }
  // Rows count from 1: row(2, "options") gives "Canvas/listView/content/row2/options". The path is
  // needed because the rows have parts of the same names.
  static std::string row(int number, const std::string& part = "") {
    const std::string path = "Canvas/listView/content/row" + std::to_string(number);
    return part.empty() ? path : path + "/" + part;
  }
  std::string label(int number) { return screen.text(row(number, "listButton/listLabel")); }
  std::size_t rowCount() { return screen.object("listView").get<ScrollView>()->rows().size(); }
  // The menu button is a toggle. A second call for the same row folds the options away, so tests
  // that go on to use them call this once.
  void openOptions(int number) { screen.tap(row(number, "menuButton")); }
  void tapOption(int number, const std::string& option) {
    screen.tap(row(number, "options/" + option));
  }
  void answerGate() { screen.answerParentalGate(); }
  std::string alertText() {
    return screen.object("alert").findDescendant("alertText")->get<Text>()->text();
  }
  // Accepts either the open scene or a captured error saying that it does not exist, so a test of
  // a button holds whether or not its target can be loaded.
  bool opened(const std::string& scene) {
    return screen.sceneName() == scene ||
           screen.log().capturedContains(LogLevel::Error, "scene \"" + scene + "\" does not exist");
  }

  ScreenFixture screen;
};

// Without lists the empty text takes the place of the instructions; the next test checks the
// opposite case.
TEST_F(CustomListsScreen, AChildWithoutListsSeesNoRowsAndNoInstructions) {
  screen.load("customSpellingLists");
  EXPECT_EQ(rowCount(), 0u);
  EXPECT_FALSE(screen.shown("instructions"));
  EXPECT_TRUE(screen.shown("emptyText"));
  EXPECT_EQ(screen.text("currentUser"), "Maya");
  EXPECT_EQ(screen.text("coins"), "75");
  EXPECT_TRUE(login::defaultcharacterloaded) << "the avatar loader ran";
  EXPECT_TRUE(screen.shown("addListButton"));
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(CustomListsScreen, EachListHasARowWithItsProgressInTheOrderOfCreation) {
  struct Case {
    const char* list;
    int words, right;
    const char* label;
    float fraction;
  };
  // The label cuts the percent while the bar takes the fraction itself: 5 of 12 reads 41% with the
  // bar at about 0.417. 53 of 100 reads 52% because the single-precision value falls just short of
  // 53. "Cat" and "cat" are two separate lists, since names differ by case.
  const Case cases[] = {
      {"Week 1", 12, 5, "Week 1\n 41% Completed", 5.0f / 12},
      {"Cat", 100, 53, "Cat\n 52% Completed", 0.53f},
      {"cat", 3, 0, "cat\n 0% Completed", 0},
      {"All right", 4, 4, "All right\n 100% Completed", 1},
  };
  for (const Case& c : cases) makeList("Maya", c.list, wordsOf(c.words), c.right);
  // Another child's list must not add a row, so the count below stays at the number of Maya's
  // lists.
  makeList("Leo", "Leo's own", wordsOf(2));
  screen.load("customSpellingLists");
  ASSERT_EQ(rowCount(), std::size(cases));
  EXPECT_TRUE(screen.shown("instructions"));
  EXPECT_FALSE(screen.shown("emptyText"));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].list);
    const int number = static_cast<int>(i) + 1;
    EXPECT_EQ(label(number), cases[i].label);
    EXPECT_FLOAT_EQ(
        screen.object(row(number, "listButton/progressTrack/progressBar")).rect().anchorMax.x,
        cases[i].fraction);
    EXPECT_FALSE(screen.shown(row(number, "options")));
  }
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(CustomListsScreen, ASampleListCanBeDeletedButNotEditedOrCopied) {
  makeList("Maya", "Typed", wordsOf(2));
  makeList("Maya", "Animals", wordsOf(3), 0, CustomListStore::Origin::Sample);
  screen.load("customSpellingLists");
  // Both rows are opened before anything is checked: opening the second must leave the options of
  // the first unfolded.
  openOptions(1);
  openOptions(2);
  EXPECT_TRUE(screen.shown(row(1, "options")));
  EXPECT_TRUE(screen.shown(row(1, "options/copyButton")));
  EXPECT_TRUE(screen.shown(row(2, "options/deleteButton")));
  EXPECT_FALSE(screen.shown(row(2, "options/copyButton")));
  EXPECT_FALSE(screen.shown(row(2, "options/editButton")));
  // The list editor and the results have buttons once their screens are built.
  const Scene& scene = *screen.engine().scene();
  EXPECT_EQ(screen.shown(row(1, "options/editButton")), scene.canOpen("editScannedTest"));
  EXPECT_EQ(screen.shown(row(1, "options/resultsButton")), scene.canOpen("results"));
  // The menu button folds the options away again.
  openOptions(1);
  EXPECT_FALSE(screen.shown(row(1, "options")));
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(CustomListsScreen, TheOptionsOfTheLastRowFoldOutInsideTheView) {
  const int lists = 12;
  for (int i = 1; i <= lists; ++i) makeList("Maya", "List " + std::to_string(i), wordsOf(3));
  screen.load("customSpellingLists");
  Scene& scene = *screen.engine().scene();
  const Rect view = scene.rectOf(screen.object("listView"));
  // Scrolled to the end, the last row sits low in the view, where options unfolding beneath it
  // could end up out of sight. A frame runs after the scrolling and again after the tap, before
  // any positions are read.
  screen.object("listView").get<ScrollView>()->scrollToEnd();
  screen.frames(1);
  openOptions(lists);
  screen.frames(1);
  for (const char* option : {"deleteButton", "copyButton"}) {
    SCOPED_TRACE(option);
    const Rect button = scene.rectOf(screen.object(row(lists, std::string("options/") + option)));
    // Both edges are compared, so a button that is partly cut off fails as well as one wholly
    // outside.
    EXPECT_GE(button.y, view.y);
    EXPECT_LE(button.y + button.height, view.y + view.height);
  }
  tapOption(lists, "deleteButton");
  EXPECT_TRUE(screen.shown("parentalAlert"));
}

TEST_F(CustomListsScreen, ChoosingAListMakesItCurrentAndOpensTheListActionScreen) {
  makeList("Maya", "One", wordsOf(2));
  makeList("Maya", "Two", {"cat", "dog", "sun"}, 2);
  // Filled beforehand, so that the check further down proves that the tap empties it. Left filled,
  // it would still name the progress of a provided level.
  spellingLists::currentCorrectProvidedWordsString = "correctProvidedWordsGrade1";
  screen.load("customSpellingLists");
  screen.tap(row(2, "listButton"));
  EXPECT_EQ(customSpellingLists::selectedList, "Two");
  // The list's name comes first, as in the stored record, so the words begin at index 1. The
  // correct words checked next have no such heading.
  EXPECT_EQ(customSpellingLists::currentCustomSpellingListWords,
            (Strings{"Two", "cat", "dog", "sun"}));
  EXPECT_EQ(customSpellingLists::correctCustomWordscurrentList, (Strings{"cat", "dog"}));
  EXPECT_TRUE(spellingLists::currentCorrectProvidedWordsString.empty()) << "marks a custom list";
  ASSERT_EQ(screen.sceneName(), "testOrPractice");
  // The list action screen now offers the lists screen, and its way back leads here.
  EXPECT_TRUE(screen.shown("addCustomListButton"));
  screen.tap("backButton");
  EXPECT_EQ(screen.sceneName(), "customSpellingLists");
}

TEST_F(CustomListsScreen, TheHubAndTheListActionScreenLeadHere) {
  screen.load("choice");
  screen.tap("customListsButton");
  EXPECT_EQ(screen.sceneName(), "customSpellingLists");
  EXPECT_EQ(choice::testSelected, "custom");
  // Set to the other value first, since the hub has already left "custom" here and the last check
  // would pass without the tap doing anything.
  choice::testSelected = "provided";
  screen.load("testOrPractice");
  screen.tap("addCustomListButton");
  EXPECT_EQ(screen.sceneName(), "customSpellingLists");
  EXPECT_EQ(choice::testSelected, "custom");
}

TEST_F(CustomListsScreen, DeletingAListAsksAGrownUpAndRemovesExactlyThatList) {
  makeList("Maya", "One", wordsOf(4), 1);
  makeList("Maya", "Two", wordsOf(4), 2, CustomListStore::Origin::Sample);
  makeList("Maya", "Three", wordsOf(4), 3);
  screen.load("customSpellingLists");
  openOptions(2);
  tapOption(2, "deleteButton");
  EXPECT_TRUE(screen.shown("parentalAlert"));
  EXPECT_FALSE(screen.shown("deleteAlert")) << "the gate comes first";
  answerGate();
  ASSERT_TRUE(screen.shown("deleteAlert"));
  EXPECT_EQ(screen.text("deleteListName"), "Two");
  // Keep is the safe way out (and Enter's button); nothing changes.
  screen.press(Key::Enter);
  EXPECT_FALSE(screen.shown("deleteAlert"));
  EXPECT_EQ(store().listNames("Maya"), (Strings{"One", "Two", "Three"}));

  // The options of row 2 are still unfolded after Keep, so openOptions is not called again: it
  // would fold them away. The earlier answer to the gate does not carry over, and it has to be
  // given again.
  tapOption(2, "deleteButton");
  answerGate();
  screen.tap("confirmDeleteButton");
  EXPECT_EQ(store().listNames("Maya"), (Strings{"One", "Three"}));
  EXPECT_TRUE(store().sampleListNames("Maya").empty());
  EXPECT_TRUE(store().correctWords("Maya", "Two").empty());
  // The progress is emptied but its key stays in the preferences. A key that exists therefore does
  // not prove that a list has progress or still exists.
  EXPECT_TRUE(screen.prefs().hasKey("MayaTwocorrectCustomWords"));
  EXPECT_EQ(customSpellingLists::customListNames, (Strings{"One", "Three"}));
  // The rows are counted after one more frame. "Three" has moved up from row 3 to row 2, and its 3
  // of 4 words read 75%.
  screen.frames(1);
  ASSERT_EQ(rowCount(), 2u);
  EXPECT_EQ(label(1), "One\n 25% Completed");
  EXPECT_EQ(label(2), "Three\n 75% Completed");
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(CustomListsScreen, ClosingTheGateDeletesNothing) {
  makeList("Maya", "One", wordsOf(2));
  screen.load("customSpellingLists");
  openOptions(1);
  tapOption(1, "deleteButton");
  screen.tap("gateClose");
  EXPECT_FALSE(screen.shown("parentalAlert"));
  EXPECT_FALSE(screen.shown("deleteAlert"));
  EXPECT_EQ(store().listNames("Maya"), Strings{"One"});
}

TEST_F(CustomListsScreen, TheCopyPanelOffersTheOtherChildren) {
  struct Case {
    Strings children;
    Strings offered;
  };
  // In the first case slots 2 to 4 hold nothing but their placeholders, and none of these may be
  // offered. The second case has Maya in slot 2, so the panel must leave out the current child
  // wherever she stands, not simply the first slot.
  const Case cases[] = {{{"Maya"}, {}},
                        {{"Leo", "Maya", "Zoe", "Ann"}, {"Leo", "Zoe", "Ann"}},
                        {{"Maya", "Leo"}, {"Leo"}}};
  makeList("Maya", "Week", wordsOf(3));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.children.size());
    children(c.children);
    screen.load("customSpellingLists");
    openOptions(1);
    tapOption(1, "copyButton");
    ASSERT_TRUE(screen.shown("numofusersAlert"));
    EXPECT_EQ(screen.shown("userbuttonsimage"), !c.offered.empty());
    if (c.offered.empty()) {
      EXPECT_EQ(screen.text("numofusersText"), "There are no other children to copy this list to.");
    }
    // The visible buttons are collected in slot order and compared as a whole, so an extra button,
    // a missing one or a wrong order fails.
    Strings shown;
    for (int slot = 1; slot <= 4; ++slot)
      if (screen.shown("userButton" + std::to_string(slot)))
        shown.push_back(screen.text("userButton" + std::to_string(slot)));
    EXPECT_EQ(shown, c.offered);
    screen.tap("closeUsersButton");
    EXPECT_FALSE(screen.shown("numofusersAlert"));
  }
}

TEST_F(CustomListsScreen, CopyingGivesTheOtherChildTheListAndItsRecordings) {
  const Strings words{"cat", "dog", "sun", "hat", "pen"};
  makeList("Maya", "Week", words, 3);
  // A word has two recordings, the word and its sentence, so five words make ten files. The rate
  // of 22100 is looked for again in the copies.
  for (const std::string& word : words)
    for (const auto& path : {store().wordRecordingPath("Maya", "Week", word),
                             store().sentenceRecordingPath("Maya", "Week", word)})
      saveWav(*path, AudioClip("clip", 1, 22100, std::vector<float>(2210, 0.25f)), screen.log());
  makeList("Leo", "Mine", wordsOf(1));
  screen.load("customSpellingLists");
  openOptions(1);
  tapOption(1, "copyButton");
  // The button number is the profile slot, not the place among the children offered. Maya holds
  // slot 1 and gets no button, so Leo is number 2 although he is the first one shown.
  screen.tap("userButton2");  // Leo
  EXPECT_FALSE(screen.shown("numofusersAlert"));
  EXPECT_TRUE(screen.shown("alert"));
  EXPECT_EQ(alertText(), "The list was copied to Leo");
  EXPECT_EQ(store().listNames("Leo"), (Strings{"Mine", "Week"}));
  EXPECT_EQ(customSpellingLists::otherusercustomListNames, (Strings{"Mine", "Week"}));
  EXPECT_EQ(store().record("Leo", "Week"), (Strings{"Week", "cat", "dog", "sun", "hat", "pen"}));
  // Three of Maya's words are marked as correct, yet the copy starts without progress. The key is
  // the child, the list's name and a suffix joined without a separator.
  EXPECT_FALSE(screen.prefs().hasKey("LeoWeekcorrectCustomWords")) << "no progress comes along";
  int files = 0;
  // Leo's own list was made without recordings, so whatever lies in his folder comes from the
  // copy.
  for (const auto& entry : std::filesystem::directory_iterator(screen.dataFolder() / "Leo")) {
    ++files;
    EXPECT_EQ(loadWav(entry.path(), screen.log())->frequency(), 22100);
  }
  EXPECT_EQ(files, 10);
  screen.press(Key::Enter);  // the message's only button, OK
  EXPECT_FALSE(screen.shown("alert"));

  // A second copy finds the name taken: the panel says so and stays.
  tapOption(1, "copyButton");
  screen.tap("userButton2");
  EXPECT_TRUE(screen.shown("numofusersAlert"));
  EXPECT_EQ(screen.text("numofusersText"), "You have already used that list name.");
  EXPECT_EQ(store().listNames("Leo"), (Strings{"Mine", "Week"}));
  EXPECT_TRUE(screen.errors().empty());
}

// "Ann" + "acat" would share its keys and sentences file with "Anna" + "cat".
TEST_F(CustomListsScreen, ACopyWhoseKeysAnotherChildHoldsIsRefusedWithAMessage) {
  children({"Maya", "Ann", "Anna"});
  // Both pairs join to "Annacat". The name is free among Ann's own lists, so looking at her lists
  // alone would let the copy through and mix it up with Anna's data.
  makeList("Anna", "cat", wordsOf(2));
  makeList("Maya", "acat", wordsOf(2));
  screen.load("customSpellingLists");
  openOptions(1);
  tapOption(1, "copyButton");
  screen.tap("userButton2");  // Ann
  EXPECT_TRUE(screen.shown("numofusersAlert"));
  EXPECT_EQ(screen.text("numofusersText"),
            "Please choose another list name: this one would get mixed up with a list of another "
            "child on this device.");
  EXPECT_TRUE(store().listNames("Ann").empty());
  EXPECT_EQ(store().record("Anna", "cat"), (Strings{"cat", "word1", "word2"}));
}

TEST_F(CustomListsScreen, SharingSendsAPictureOfTheScreenAfterAGrownUpSaysYes) {
  struct Case {
    const char* button;
    const char* question;
  };
  const Case cases[] = {
      {"shareButton", "Would you like to share spelling results?"},
      {"emailButton", "Would you like to send spelling results by e-mail?"},
  };
  makeList("Maya", "Week", wordsOf(2), 1);
  screen.load("customSpellingLists");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Emptied in each round, so that the count of 1 below stands for this round's share alone.
    screen.device().shares.clear();
    screen.tap(c.button);
    EXPECT_FALSE(screen.shown("alert")) << "the gate comes first";
    answerGate();
    ASSERT_TRUE(screen.shown("alert"));
    EXPECT_EQ(alertText(), c.question);
    // No closes the alert and shares nothing.
    screen.tap("alertButton2");
    EXPECT_FALSE(screen.shown("alert"));
    // Answering No does not leave the gate open: the next tap asks the grown-up again before the
    // question returns.
    screen.tap(c.button);
    answerGate();
    screen.tap("alertButton1");
    EXPECT_FALSE(screen.shown("alert"));
    // The fixture draws nothing: it hands the capture the frame the window would have drawn.
    screen.capture().frameDrawn(Picture(4, 4, std::vector<std::uint8_t>(64, 200)));
    // Waits for the share to arrive instead of running a fixed number of frames, so the test does
    // not depend on how many the saving takes.
    screen.framesUntil([&] { return !screen.device().shares.empty(); });
    ASSERT_EQ(screen.device().shares.size(), 1u);
    const auto& shared = screen.device().shares.front();
    EXPECT_EQ(shared.subject, "Spelling progress for Maya");
    EXPECT_EQ(shared.text, "Spelling progress for Maya");
    EXPECT_EQ(shared.attachment, screen.dataFolder() / "Screenshot.png");
    EXPECT_TRUE(screen.pictures().load(shared.attachment).has_value());
  }
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(CustomListsScreen, AddingAListAsksForAReviewFromTheFourthListOn) {
  for (int lists : {3, 4}) {
    SCOPED_TRACE(lists);
    screen.log().startCapture();
    // Starts at the number already stored: the first round makes List 1 to List 3, and the second
    // adds List 4 alone. The review requests are compared with the count taken before the tap,
    // because the device's count runs on through both rounds.
    for (int i = static_cast<int>(store().listNames("Maya").size()); i < lists; ++i)
      makeList("Maya", "List " + std::to_string(i + 1), wordsOf(1));
    const int before = screen.device().reviewRequests;
    screen.load("customSpellingLists");
    screen.tap("addListButton");
    EXPECT_EQ(screen.device().reviewRequests - before, lists >= 4 ? 1 : 0);
    EXPECT_TRUE(opened("recordingTests"));
  }
}

TEST_F(CustomListsScreen, TheWaysOut) {
  struct Case {
    const char* button;
    const char* scene;
    bool childKept;
  };
  const Case cases[] = {{"backButton", "choice", true},
                        {"changeUserButton", "login", false},
                        {"avatarButton", "avatarStore", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Set again in each round, since the button for changing the user clears it and the round
    // after that needs a child.
    login::selectedChild = "Maya";
    screen.load("customSpellingLists");
    screen.tap(c.button);
    EXPECT_TRUE(opened(c.scene));
    EXPECT_EQ(login::selectedChild.empty(), !c.childKept);
  }
  // Checked after the loop, so it speaks for the last button pressed, the avatar's: the scene that
  // was left has been noted.
  EXPECT_EQ(login::previousScene, "customSpellingLists");
}

TEST_F(CustomListsScreen, ReadsWellInEveryLanguage) {
  makeList("Maya", "Week", wordsOf(2), 1);
  for (const char* locale : {"fr_FR", "es_ES", "de_DE", "sv_SE"}) {
    SCOPED_TRACE(locale);
    // The language is chosen before the scene is loaded, so that the screen is built with its
    // texts.
    screen.localization().selectLocale(locale, locale);
    screen.load("customSpellingLists");
    EXPECT_NE(screen.text("title"), "My lists");
    EXPECT_NE(screen.text("addListButton"), "New list");
    // The name and the number, 1 of 2 words being 50, must stay as they are in each language. The
    // search text stops before the percent sign, because a translation may put a space in front of
    // it.
    EXPECT_EQ(label(1).find("Week\n 50"), 0u);
    EXPECT_NE(label(1), "Week\n 50% Completed");
    EXPECT_TRUE(screen.errors().empty());
  }
}

}  // namespace
}  // namespace quillby

/*
 * Drives the list editor on one stored list, checking what the rows show against what ends up in
 * the store and in the recording files. SetUp saves a list with a repeated word and one word
 * marked as correct, then opens the scene; tests that need other data change it and call open()
 * again. A correction goes from a row to the edit panel and is either saved or answered with an
 * alert that leaves the panel open. Deleting the list, or its last word, goes through the parental
 * gate and then a question whose default is Keep.
 */
#include "lists/editLists.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/GC_Vision_Example.hpp"
#include "lists/customSpellingLists.hpp"
#include "platform/audio/WavFile.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Text.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

namespace fs = std::filesystem;

// The colours are compared exactly, so they have to match the values the screen sets to the last
// digit.
const Colour kRed{1, 0, 0, 1};
const Colour kBlue{0, 0, 1, 1};

// The list editor on Maya's list "Week 1".
class ListEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    // The repeated "cat" matters: the screen shows it once, while the stored record keeps five
    // entries, name included, until a change is saved.
    save({"cat", "dog", "cat", "hen"});
    store().saveCorrectWords("Maya", "Week 1", std::vector<std::string>{"dog"});
    open();
  }
  // Child and list are set before loading, as they tell the screen which record to show. A change
  // made to the store or the dictionary behind the screen's back is followed by another call.
  void open() {
    login::selectedChild = "Maya";
    customSpellingLists::selectedList = "Week 1";
    screen.load("editScannedTest");
  }
  // Writes the record directly, the list's name first, so that repeats are stored as given.
  // Progress is left alone: "dog" stays marked from SetUp.
  void save(const std::vector<std::string>& words) {
    std::vector<std::string> record{"Week 1"};
    record.insert(record.end(), words.begin(), words.end());
    store().saveRecord("Maya", record);
    std::vector<std::string> names{"Week 1"};
    store().saveListNames("Maya", names);
  }
  CustomListStore store() {
    return CustomListStore(screen.prefs(), screen.log(), screen.dataFolder());
  }
  static std::string row(int number, const std::string& part) {
    return "Canvas/scrollView/content/resultCell" + std::to_string(number) + "/" + part;
  }
  // Row numbers have no gaps, so the walk ends at the first number that does not exist. Rows that
  // exist but are switched off are passed over.
  std::vector<std::string> shownWords() {
    std::vector<std::string> words;
    for (int number = 1; screen.exists(row(number, "editButton/wordText")); ++number)
      if (screen.object("Canvas/scrollView/content/resultCell" + std::to_string(number))
              .activeSelf())
        words.push_back(screen.text(row(number, "editButton/wordText")));
    return words;
  }
  Colour wordColour(int number) {
    return screen.object(row(number, "editButton/wordText")).get<Text>()->colour;
  }
  // Tapping the word opens the edit panel, and finishEdit submits the text. When the text is
  // refused the panel stays open, so a caller has to close the alert first.
  void correct(int number, const std::string& text) {
    screen.tap(row(number, "editButton/wordText"));
    screen.object("wordeditInput").get<InputField>()->setText(text);
    screen.tap("finishEdit");
  }
  // The list's name and the word are joined without a separator: "cat" gives "Week
  // 1catsentenceAudio.wav" in the child's folder.
  fs::path sentenceFile(const std::string& word) {
    return screen.dataFolder() / "Maya" / ("Week 1" + word + "sentenceAudio.wav");
  }
  void recordSentence(int number) {
    screen.tap(row(number, "sentenceButton"));
    screen.tap("recordSentenceButton");
    screen.microphone().feedSeconds(1.0, 0.5f);
    screen.tap("stopRecordingButton");
  }
  bool askedFor(const std::string& scene) {
    return screen.sceneName() == scene ||
           screen.log().capturedContains(LogLevel::Error, "scene \"" + scene + "\" does not exist");
  }
  ScreenFixture screen;
};

TEST_F(ListEditor, ShowsEachWordOnceAndSavesItOnceOnTheFirstChange) {
  EXPECT_EQ(shownWords(), (std::vector<std::string>{"cat", "dog", "hen"}));
  EXPECT_EQ(screen.text("listNameText"), "Week 1");
  correct(3, "hens");
  EXPECT_EQ(store().record("Maya", "Week 1"),
            (std::vector<std::string>{"Week 1", "cat", "dog", "hens"}));
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(ListEditor, MarksUnknownWordsRedAndWordsWithADictionarySentenceBlue) {
  const std::vector<std::string> words{"CAT", "DOG"};
  // The dictionary is in capitals while the list is in small letters, so a lookup that respects
  // case would turn the known words red too.
  login::dict.assign(words);
  // "dog" has two lines, the second without a sentence. One line with a sentence is enough for
  // blue, and a later empty one must not undo it.
  login::definitionWords = {
      {"hen", "a bird", ""}, {"dog", "an animal", "The dog barks."}, {"dog", "again", ""}};
  // "cat" already has its sentence.
  saveWav(sentenceFile("cat"), AudioClip::silent("s", 1, 44100, 10), screen.log());
  open();
  EXPECT_NE(wordColour(1), kRed);  // small letters, known in capitals
  EXPECT_NE(wordColour(2), kRed);
  EXPECT_EQ(wordColour(3), kRed);
  EXPECT_FALSE(screen.shown(row(1, "sentenceButton")));
  EXPECT_TRUE(screen.shown(row(2, "sentenceButton")));
  EXPECT_EQ(screen.object(row(2, "sentenceButton")).get<Text>()->colour, kBlue);
  EXPECT_TRUE(screen.shown(row(3, "sentenceButton")));  // no sentence in its definition line
  EXPECT_NE(screen.object(row(3, "sentenceButton")).get<Text>()->colour, kBlue);
  // These static lists outlive the test and would change the colours in the tests that follow.
  login::dict.clear();
  login::definitionWords.clear();
}

TEST_F(ListEditor, CorrectingKeepsProgressAndRemovesRepeats) {
  struct Case {
    int row;
    std::string text;
    std::vector<std::string> record;
  };
  // Each row starts again from cat, dog, hen with "dog" marked as correct, and that mark has to
  // survive even when "cat" is turned into "dog". The list's name cannot be a word of its own, so
  // in the third row "hen" disappears. "Dog" and "dog" differ by case and both stay.
  const Case cases[] = {
      {1, "cats", {"Week 1", "cats", "dog", "hen"}},
      {1, "dog", {"Week 1", "dog", "hen"}},     // into another word: one is left
      {3, "Week 1", {"Week 1", "cat", "dog"}},  // into the list's name: it goes
      {1, "Dog", {"Week 1", "Dog", "dog", "hen"}},
      {1, "  cow ", {"Week 1", "cow", "dog", "hen"}},  // blanks around are no part of a word
  };
  for (const Case& change : cases) {
    SCOPED_TRACE(change.text);
    save({"cat", "dog", "hen"});
    open();
    correct(change.row, change.text);
    EXPECT_EQ(store().record("Maya", "Week 1"), change.record);
    EXPECT_EQ(store().correctWords("Maya", "Week 1"), (std::vector<std::string>{"dog"}));
    EXPECT_TRUE(screen.shown("scrollView"));
    EXPECT_FALSE(screen.shown("editPanel"));
  }
}

TEST_F(ListEditor, ACorrectionTheStoreCannotHoldOrAnEmptyOneIsTold) {
  // "Wee" + "k 1x" would share its recordings with "Week 1" + "x".
  store().createList("Maya", "Wee", std::vector<std::string>{"k 1x"},
                     CustomListStore::Origin::Typed);
  struct Case {
    std::string text;
    std::string table, key;
  };
  // The 256 letters would also be too long for a file name, but the length of the entry is
  // reported, so that check comes first. With 233 letters the entry itself passes and the file
  // name is one character over: 6 + 233 + 17 = 256.
  const Case cases[] = {
      {"", "UI", "emptyWordAlert"},
      {"   ", "UI", "emptyWordAlert"},
      {"a/b", "Scripts", "wordRefused"},
      {std::string("a\nb"), "Scripts", "wordRefused"},
      {std::string(256, 'x'), "Scripts", "listEntryTooLong"},
      {std::string(233, 'x'), "Scripts", "listFileNameTooLong"},  // "Week 1" + 233 + 17 > 255
      {"x", "Scripts", "listWordClash"},
  };
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.key);
    open();
    correct(2, refused.text);
    EXPECT_EQ(screen.text("alertText"), screen.localization().text(refused.table, refused.key));
    screen.tap("alertCloseButton");
    EXPECT_TRUE(screen.shown("editPanel"));  // the correction stays open
    // Five entries are the name and the four words with "cat" twice: the refused text has not been
    // saved, and neither has the list without its repeat.
    EXPECT_EQ(store().record("Maya", "Week 1").size(), 5u);
  }
}

TEST_F(ListEditor, DeletingAWordResetsProgressAndTheLastWordDeletesTheList) {
  screen.tap(row(2, "deleteButton"));
  EXPECT_EQ(shownWords(), (std::vector<std::string>{"cat", "hen"}));
  EXPECT_EQ(store().record("Maya", "Week 1"), (std::vector<std::string>{"Week 1", "cat", "hen"}));
  EXPECT_TRUE(store().correctWords("Maya", "Week 1").empty());
  EXPECT_FALSE(screen.shown("parentalAlert")) << "a word that is not the last goes at once";

  // Rows are numbered anew after a deletion. With "dog" gone, "cat" is row 1, and once it goes
  // too, "hen" takes that number.
  screen.tap(row(1, "deleteButton"));
  // The last word takes the list with it: a grown-up is asked first, and Keep is the default.
  screen.tap(row(1, "deleteButton"));
  EXPECT_FALSE(screen.shown("alert")) << "the gate comes first";
  screen.answerParentalGate();
  EXPECT_EQ(screen.text("alertText"), screen.localization().text("UI", "deleteLastWordQuestion"));
  screen.press(Key::Enter);
  EXPECT_EQ(shownWords(), std::vector<std::string>{"hen"});
  EXPECT_EQ(store().listNames("Maya"), std::vector<std::string>{"Week 1"});

  screen.tap(row(1, "deleteButton"));
  screen.tap("gateClose");
  EXPECT_FALSE(screen.shown("alert"));
  EXPECT_EQ(store().listNames("Maya"), std::vector<std::string>{"Week 1"});

  screen.tap(row(1, "deleteButton"));
  screen.answerParentalGate();
  screen.tap("alertYesButton");
  EXPECT_TRUE(store().listNames("Maya").empty());
  // Deleting the list takes its name off the child's lists but leaves the record behind, so a
  // stored record alone does not mean that the list exists.
  EXPECT_EQ(store().record("Maya", "Week 1"), (std::vector<std::string>{"Week 1", "hen"}));
  EXPECT_TRUE(askedFor("customSpellingLists"));
}

TEST_F(ListEditor, ASentenceIsRecordedAt44100HzOverTheOldOne) {
  recordSentence(1);
  const auto clip = loadWav(sentenceFile("cat"), screen.log());
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frequency(), 44100);
  // One second was fed to the microphone, yet the file has 441000 frames, which is 10 seconds at
  // 44100 Hz: the clip is saved at full length and not cut where the recording stopped.
  EXPECT_EQ(clip->frames(), 441000u);
  EXPECT_TRUE(screen.shown("scrollView"));
  EXPECT_FALSE(screen.shown(row(1, "sentenceButton")));

  // After a word is deleted, only the sentences of this visit count as recorded.
  save({"cat", "dog", "hen"});
  fs::remove(sentenceFile("cat"));
  // A file made outside this visit hides the button when the scene opens, but it no longer does so
  // once a deletion has rebuilt the rows. "hen" moves from row 3 to row 2 on the way.
  saveWav(sentenceFile("hen"), AudioClip::silent("s", 1, 44100, 10), screen.log());
  open();
  EXPECT_FALSE(screen.shown(row(3, "sentenceButton")));
  recordSentence(1);
  screen.tap(row(2, "deleteButton"));
  EXPECT_FALSE(screen.shown(row(1, "sentenceButton")));  // cat, recorded in this visit
  EXPECT_TRUE(screen.shown(row(2, "sentenceButton")));   // hen, recorded earlier
}

TEST_F(ListEditor, ASentenceThatCannotBeWrittenIsToldAndNotCounted) {
  // A plain file takes the place of the child's folder, so no recording can be written below that
  // path.
  fs::remove_all(screen.dataFolder() / "Maya");
  std::ofstream(screen.dataFolder() / "Maya") << "not a folder";
  recordSentence(1);
  EXPECT_EQ(screen.text("alertText"), screen.localization().text("Scripts", "sentenceNotSaved"));
  screen.tap("alertCloseButton");
  // The panel stays ready for another try after the alert, and cancelling leaves the word without
  // a sentence, so its button is still there.
  EXPECT_TRUE(screen.shown("recordSentenceButton"));
  screen.tap("cancelSentenceButton");
  EXPECT_TRUE(screen.shown(row(1, "sentenceButton")));
}

TEST_F(ListEditor, WithoutAMicrophoneASentenceButtonExplains) {
  screen.permissions().refuse("android.permission.RECORD_AUDIO");
  screen.tap(row(1, "sentenceButton"));
  // The alert named after the camera also serves the microphone, with its text set to match.
  EXPECT_TRUE(screen.shown("noCameraAlert"));
  EXPECT_EQ(screen.text("noCameraText"), screen.localization().text("UI", "MicAccessAlert"));
  EXPECT_FALSE(screen.shown("sentencePanel"));
  screen.tap("closeNoCameraButton");
  EXPECT_TRUE(screen.shown(row(1, "sentenceButton")));
}

TEST_F(ListEditor, AfterAScanTheParentIsAskedToCheckTheWords) {
  EXPECT_FALSE(screen.shown("editAlert"));
  // Set before loading, because the alert is already visible once the scene is open. The first
  // check, without the flag, shows that it does not appear otherwise.
  GC_Vision_Example::fromScannedList = true;
  open();
  EXPECT_TRUE(screen.shown("editAlert"));
  screen.tap("closeEditAlertButton");
  screen.tap("backButton");
  // Leaving with the back button clears the static flag, so that it does not carry over to a later
  // visit.
  EXPECT_FALSE(GC_Vision_Example::fromScannedList);
}

TEST_F(ListEditor, TheMenuButtonOnlyGoesToTheHub) {
  // Set by hand to show that the way to the hub clears it. The list and its progress must come
  // through unchanged.
  editLists::fromaddword = true;
  screen.tap("menuButton");
  EXPECT_EQ(screen.sceneName(), "choice");
  EXPECT_FALSE(editLists::fromaddword);
  EXPECT_EQ(store().listNames("Maya"), (std::vector<std::string>{"Week 1"}));
  EXPECT_EQ(store().correctWords("Maya", "Week 1"), (std::vector<std::string>{"dog"}));
}

TEST_F(ListEditor, DeletingTheListAsksAGrownUpFirstAndKeepIsTheSafeChoice) {
  // Marks the list as a sample too, so that the last part can show that deleting clears this
  // second register of names as well.
  store().saveSampleListNames("Maya", std::vector<std::string>{"Week 1"});
  screen.tap("scrap");
  EXPECT_TRUE(screen.shown("parentalAlert"));
  EXPECT_FALSE(screen.shown("alert")) << "the gate comes first";
  screen.tap("gateClose");
  EXPECT_FALSE(screen.shown("alert"));
  EXPECT_EQ(store().listNames("Maya").size(), 1u);

  screen.tap("scrap");
  screen.answerParentalGate();
  // The key of this text is itself an English sentence, so changing its wording here breaks the
  // lookup.
  EXPECT_EQ(screen.text("alertText"),
            screen.localization().text("UI", "Are you sure you want to delete this list"));
  screen.press(Key::Enter);
  EXPECT_FALSE(screen.shown("alert"));
  EXPECT_EQ(store().listNames("Maya").size(), 1u);

  screen.tap("scrap");
  screen.answerParentalGate();
  screen.tap("alertYesButton");
  EXPECT_TRUE(store().listNames("Maya").empty());
  EXPECT_TRUE(store().sampleListNames("Maya").empty());
  EXPECT_TRUE(store().correctWords("Maya", "Week 1").empty());
  EXPECT_TRUE(askedFor("customSpellingLists"));
}

TEST_F(ListEditor, AddingWordsOpensTheNewListScreenOnThisList) {
  screen.tap("add");
  EXPECT_TRUE(editLists::fromaddword);
  EXPECT_EQ(screen.sceneName(), "recordingTests");
  EXPECT_EQ(screen.text("listNameText"), "Week 1");
  // The other screen opens directly on the existing list, with its name filled in and without this
  // alert.
  EXPECT_FALSE(screen.shown("manualorscanalert"));
}

}  // namespace
}  // namespace quillby

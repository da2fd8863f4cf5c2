/*
 * Drives the recordingTests scene the way a parent would, with taps, typed text and samples fed to
 * a fake microphone, then checks what reached the child's store, the WAV files, the analytics and
 * the next scene. The usual path is a name, then for each word a word recording and a sentence
 * recording, then the finish button, which saves the list. The chosen child, the selected list and
 * the adding-words flag are globals shared with other screens, so a test sets them before it loads
 * the scene. Tests that need a network or other layouts set those up and load the scene again.
 */
#include "lists/recordingLists.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/MicrophoneAccess.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/editLists.hpp"
#include "platform/audio/WavFile.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "platform/net/LocalHttpServer.hpp"
#include "platform/net/SlowInternet.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

namespace fs = std::filesystem;

// The new-list screen for the child Maya, whose microphone hears what the test feeds it.
class NewListScreen : public ::testing::Test {
 protected:
  // Each test begins with the scene already loaded once; a test that changes globals, layouts or
  // the network has to load it again for the change to count.
  void SetUp() override { openScreen(); }
  void openScreen() {
    login::selectedChild = "Maya";
    screen.load("recordingTests");
  }
  CustomListStore store() {
    // A new store over the same prefs and folder on each call, so a check reads what was saved and
    // not what some earlier store object remembers.
    return CustomListStore(screen.prefs(), screen.log(), screen.dataFolder());
  }
  std::string message(const std::string& table, const std::string& key) {
    return screen.localization().text(table, key);
  }
  void enter(const std::string& text) {
    screen.type(text);
    screen.press(Key::Enter);
  }
  void startTyped(const std::string& name) {
    // Lists are named and words are typed through the same input field, which is why enter serves
    // for both.
    screen.tap("manualButton");
    enter(name);
  }
  // Types a word and records it and its sentence, each `seconds` long.
  void recordWord(const std::string& word, double seconds = 1.0) {
    enter(word);
    screen.tap("recordWordButton");
    // The word is fed as +0.5 and the sentence as -0.5, so a test can tell from the sign of a
    // sample which recording ended up in which file.
    screen.microphone().feedSeconds(seconds, 0.5f);
    screen.tap("stopWordButton");
    screen.tap("recordSentenceButton");
    screen.microphone().feedSeconds(seconds, -0.5f);
    screen.tap("stopSentenceButton");
  }
  fs::path childFile(const std::string& name) { return screen.dataFolder() / "Maya" / name; }
  bool askedFor(const std::string& scene) {
    // Either the scene opened or the log holds the error that it does not exist. Both show that
    // the screen asked for it, so the check does not depend on the target scene having a layout.
    return screen.sceneName() == scene ||
           screen.log().capturedContains(LogLevel::Error, "scene \"" + scene + "\" does not exist");
  }
  // The child's folder made impossible to create: a file stands in its place.
  void blockChildFolder() {
    // The folder has to go first, with any recordings in it, because a file cannot be opened for
    // writing where a directory stands. The temporary stream closes at the end of its statement,
    // so the file is there when the function returns.
    fs::remove_all(screen.dataFolder() / "Maya");
    std::ofstream(screen.dataFolder() / "Maya") << "not a folder";
  }
  ScreenFixture screen;
};

TEST_F(NewListScreen, ATypedListIsSavedWithARecordingOfEachWordAndSentence) {
  EXPECT_TRUE(screen.shown("manualorscanalert"));
  startTyped("Week 1");
  EXPECT_EQ(screen.text("listNameText"), "Week 1");
  recordWord("cat", 1.0);
  recordWord("dog", 12.5);  // longer than the clip: the last ten seconds are kept
  EXPECT_EQ(screen.text("wordsText"), "Words: cat, dog");
  screen.tap("finishButton");

  EXPECT_EQ(store().listNames("Maya"), (std::vector<std::string>{"Week 1"}));
  // A record begins with the list's own name, followed by its words in the order they were added.
  EXPECT_EQ(store().record("Maya", "Week 1"), (std::vector<std::string>{"Week 1", "cat", "dog"}));
  // The key is child, list name and suffix run together. A new list must not start with an entry
  // for correct words.
  EXPECT_FALSE(screen.prefs().hasKey("MayaWeek 1correctCustomWords"));
  EXPECT_TRUE(askedFor("customSpellingLists"));
  EXPECT_EQ(screen.analytics().events().front().parameters.at("content"), "manualLists");

  for (const char* file : {"Week 1catwordAudio.wav", "Week 1catsentenceAudio.wav",
                           "Week 1dogwordAudio.wav", "Week 1dogsentenceAudio.wav"}) {
    SCOPED_TRACE(file);
    const auto clip = loadWav(childFile(file), screen.log());
    ASSERT_TRUE(clip);
    // Clips have a fixed length whatever was recorded: 22100 samples a second for ten seconds is
    // 221000 frames, both for the one second of "cat" and the 12.5 seconds of "dog".
    EXPECT_EQ(clip->frequency(), 22100);
    EXPECT_EQ(clip->frames(), 221000u);
  }
  // A short recording fills the start of the ten seconds; the rest is silence.
  const auto word = loadWav(childFile("Week 1catwordAudio.wav"), screen.log());
  EXPECT_NEAR(word->samples()[100], 0.5f, 0.01f);
  // One second of speech ends at sample 22100, so sample 100 lies inside it and sample 30000 in
  // the silent rest.
  EXPECT_EQ(word->samples()[30000], 0.0f);
  const auto sentence = loadWav(childFile("Week 1catsentenceAudio.wav"), screen.log());
  EXPECT_NEAR(sentence->samples()[100], -0.5f, 0.01f);
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(NewListScreen, TheStepsShowOnlyTheirControlsAndTheMicrophoneLight) {
  startTyped("Week 1");
  enter("cat");
  EXPECT_TRUE(screen.shown("recordWordButton"));
  EXPECT_TRUE(screen.shown("skipButton"));
  EXPECT_FALSE(screen.shown("finishButton"));
  EXPECT_FALSE(screen.shown("recordingBadge"));
  screen.press(Key::Enter);  // Enter presses the step's button
  EXPECT_TRUE(screen.shown("stopWordButton"));
  EXPECT_FALSE(screen.shown("skipButton"));
  // The samples and the clock are driven apart: feedSeconds hands over sound, while seconds lets
  // the screen's time pass. The counter shows whole seconds rounded down, so 2.5 reads as "2 s".
  screen.microphone().feedSeconds(2.5, 0.5f);
  screen.seconds(2.5);
  EXPECT_TRUE(screen.shown("recordingBadge"));
  EXPECT_EQ(screen.text("recordingSeconds"), "2 s");
  screen.tap("stopWordButton");
  EXPECT_FALSE(screen.shown("recordingBadge"));
  // Between the two recordings the only way on is the sentence.
  EXPECT_TRUE(screen.shown("recordSentenceButton"));
  EXPECT_FALSE(screen.shown("doneButton"));
  EXPECT_FALSE(screen.shown("finishButton"));
  screen.tap("recordSentenceButton");
  // Stopped with no sound fed at all; the step still counts as recorded and leads on to the finish
  // button.
  screen.tap("stopSentenceButton");
  EXPECT_TRUE(screen.shown("finishButton"));
  EXPECT_EQ(screen.field("wordInput"), "");
}

TEST_F(NewListScreen, NamesAndWordsTheListCannotHoldAreRefusedWithAMessage) {
  // Two lists made directly in the store, so that the refusals below have something to collide
  // with.
  store().createList("Maya", "Spring", std::vector<std::string>{"sun"},
                     CustomListStore::Origin::Typed);
  // "sprin" + "gs" would share its recordings with "spring" + "s".
  store().createList("Maya", "sprin", std::vector<std::string>{"gs"},
                     CustomListStore::Origin::Typed);
  std::string accents;
  for (int i = 0; i < 255; ++i) accents += "é";
  struct Case {
    std::string name;
    std::string key;
  };
  // Length is checked in two ways. An entry may have 255 letters, so 256 are too long in
  // themselves. A file name is measured in bytes: 240 letters, one for the shortest word and 17
  // for "sentenceAudio.wav" make 258, over the usual file system limit of 255.
  const Case names[] = {
      {"Spring", "You have already used that list name"},
      {"a/b", "listNameRefused"},
      {"a\\b", "listNameRefused"},
      {"up..down", "listNameRefused"},
      {std::string("tab\tname"), "listNameRefused"},
      {std::string(256, 'n'), "listEntryTooLong"},
      {std::string(240, 'n'), "listFileNameTooLong"},  // no word and recording name would fit
      {accents, "listFileNameTooLong"},                // 255 letters, 510 bytes
      {"   ", "listNameRefused"},
  };
  screen.tap("manualButton");
  for (const Case& refused : names) {
    SCOPED_TRACE(refused.name);
    enter(refused.name);
    EXPECT_TRUE(screen.shown("alert"));
    EXPECT_EQ(screen.text("alertText"), message("Scripts", refused.key));
    screen.tap("closeAlertButton");
    // The naming step is still open after a refusal, with its button there for another try.
    EXPECT_TRUE(screen.shown("doneButton"));
    // Empties the field so that the next case is entered alone and not joined to the refused text.
    screen.object("wordInput").get<InputField>()->setText("");
  }
  enter("  spring ");  // other capitals: another name; the blanks around are no part of it
  EXPECT_FALSE(screen.shown("alert"));
  EXPECT_EQ(screen.text("listNameText"), "spring");

  // Words are checked against the name just accepted. The list name counts as taken, because it is
  // the first entry of the record. For the 233 letters the sum is 6 + 233 + 17 = 256 bytes, one
  // too many.
  const Case words[] = {
      {"spring", "You have already added that word"},  // the list name itself
      {"c/d", "wordRefused"},
      {"e..f", "wordRefused"},
      {std::string(256, 'w'), "listEntryTooLong"},
      {std::string(233, 'w'), "listFileNameTooLong"},  // "spring" + 233 + "sentenceAudio.wav"
      {"s", "listWordClash"},
      {"  ", "wordRefused"},
  };
  for (const Case& refused : words) {
    SCOPED_TRACE(refused.name);
    enter(refused.name);
    EXPECT_EQ(screen.text("alertText"), message("Scripts", refused.key));
    EXPECT_FALSE(screen.shown("recordWordButton"));
    screen.tap("closeAlertButton");
    screen.object("wordInput").get<InputField>()->setText("");
  }
  // The accepted name "spring" is not in the store yet: naming a list saves nothing until it is
  // finished or a recording is skipped.
  EXPECT_EQ(store().listNames("Maya"), (std::vector<std::string>{"Spring", "sprin"}));
  enter(" owl ");
  screen.tap("skipButton");
  EXPECT_EQ(store().record("Maya", "spring"), (std::vector<std::string>{"spring", "owl"}));
}

TEST_F(NewListScreen, ARecordingThatCannotBeWrittenAddsNoWord) {
  startTyped("Week 1");
  recordWord("cat");
  // Done after "cat" has been recorded in full, so the failure has to leave an earlier word in the
  // list untouched.
  blockChildFolder();
  enter("dog");
  screen.tap("recordWordButton");
  screen.tap("stopWordButton");
  EXPECT_EQ(screen.text("alertText"), message("Scripts", "recordingNotSaved"));
  screen.tap("closeAlertButton");
  EXPECT_TRUE(screen.shown("recordWordButton"));  // the parent may try again

  // Takes away the file standing in the folder's place, so the word recording can be written this
  // time; then the block returns and the sentence fails instead.
  fs::remove(screen.dataFolder() / "Maya");
  screen.tap("recordWordButton");
  screen.tap("stopWordButton");
  blockChildFolder();
  screen.tap("recordSentenceButton");
  screen.tap("stopSentenceButton");
  EXPECT_EQ(screen.text("alertText"), message("Scripts", "recordingNotSaved"));
  screen.tap("closeAlertButton");
  EXPECT_TRUE(screen.shown("recordSentenceButton"));
  // The word recording of "dog" did succeed, yet the word is missing here: it joins the list only
  // once its sentence has been written too.
  EXPECT_EQ(recordingLists::currentList, (std::vector<std::string>{"Week 1", "cat"}));
}

TEST_F(NewListScreen, LeavingBeforeFinishingSavesNothing) {
  startTyped("Week 1");
  recordWord("cat");
  screen.tap("menuButton");
  EXPECT_TRUE(askedFor("customSpellingLists"));
  EXPECT_TRUE(store().listNames("Maya").empty());
  EXPECT_TRUE(store().record("Maya", "Week 1").empty());
}

TEST_F(NewListScreen, SkippingTheFirstRecordingSavesTheListWithThatWordAlone) {
  startTyped("Week 1");
  enter("cat");
  // Skipping ends the list as well: it saves the words so far, including the one just typed, and
  // leaves the screen without the finish button.
  screen.tap("skipButton");
  EXPECT_EQ(store().record("Maya", "Week 1"), (std::vector<std::string>{"Week 1", "cat"}));
  EXPECT_FALSE(fs::exists(childFile("Week 1catwordAudio.wav")));
  EXPECT_TRUE(askedFor("customSpellingLists"));
}

TEST_F(NewListScreen, WordsAddedToAnExistingListResetItsProgress) {
  store().createList("Maya", "Week 1", std::vector<std::string>{"cat"},
                     CustomListStore::Origin::Typed);
  // Gives the list some progress, without which the check for the reset further down would pass
  // for nothing.
  store().saveCorrectWords("Maya", "Week 1", std::vector<std::string>{"cat"});
  customSpellingLists::selectedList = "Week 1";
  // This flag makes the scene start at adding words to selectedList, without the choice and the
  // naming step. Both globals must be set before the load.
  editLists::fromaddword = true;
  screen.load("recordingTests");
  EXPECT_FALSE(screen.shown("manualorscanalert"));
  EXPECT_FALSE(screen.shown("finishButton"));  // nothing added yet
  recordWord("dog");
  enter("cat");  // already in the list
  EXPECT_EQ(screen.text("alertText"), message("Scripts", "You have already added that word"));
  screen.tap("closeAlertButton");
  recordWord("hen");
  screen.tap("finishButton");
  EXPECT_EQ(store().record("Maya", "Week 1"),
            (std::vector<std::string>{"Week 1", "cat", "dog", "hen"}));
  EXPECT_TRUE(store().correctWords("Maya", "Week 1").empty());
  // Saving the longer record must not enter the list's name a second time.
  EXPECT_EQ(store().listNames("Maya").size(), 1u);
  EXPECT_FALSE(editLists::fromaddword);
}

TEST_F(NewListScreen, LeavingEndsTheEditorsAddingWords) {
  for (const char* button : {"menuButton", "changeUserButton"}) {
    SCOPED_TRACE(button);
    // Set anew for each button, since a round clears the flag and may clear the child, and globals
    // outlive the load of a scene.
    login::selectedChild = "Maya";
    editLists::fromaddword = true;
    customSpellingLists::selectedList = "Week 1";
    screen.load("recordingTests");
    screen.tap(button);
    EXPECT_FALSE(editLists::fromaddword);
  }
  // These two checks speak of changeUserButton, the last one pressed: it also forgets the child
  // and goes to the login.
  EXPECT_EQ(login::selectedChild, "");
  EXPECT_EQ(screen.sceneName(), "login");
}

TEST_F(NewListScreen, WithoutAMicrophoneTheFirstTapAsksAndLaterTapsExplain) {
  // The refusal has to be in place before the tap, which asks and gets its answer at once.
  screen.permissions().refuse(std::string(microphoneAccess::kPermission));
  screen.tap("manualButton");
  EXPECT_TRUE(screen.permissions().wasRequested(microphoneAccess::kPermission));
  EXPECT_TRUE(screen.arrayPrefs().getBool("microphoneRequestAsked"));
  EXPECT_TRUE(screen.shown("noCameraAlert"));
  EXPECT_EQ(screen.text("noCameraText"), message("UI", "MicAccessAlertgoogle"));
  screen.tap("closeNoCameraButton");
  EXPECT_TRUE(screen.shown("manualorscanalert"));

  // The hub reads both keys back, so a new process asks no more.
  screen.arrayPrefs().setBool("cameraRequestAsked", true);
  // A restart stands for a new process, so the two flags can only be true if the choice scene read
  // them from the saved prefs.
  screen.restart("choice");
  EXPECT_TRUE(choice::microphoneRequestAsked);
  EXPECT_TRUE(choice::cameraRequestAsked);
  login::selectedChild = "Maya";
  screen.load("recordingTests");
  screen.tap("manualButton");
  EXPECT_TRUE(screen.shown("noCameraAlert"));
}

// Online, with the camera permission, the sample choice opens the sample lists.
TEST_F(NewListScreen, OnlineTheSampleChoiceOpensTheSampleLists) {
  LocalHttpServer server;
  // The reachability check gets an empty 204 answer from this local server, so the test needs no
  // real internet.
  server.server.Get("/online", [](const httplib::Request&, httplib::Response& response) {
    response.status = 204;
  });
  server.start();
  CurlHttpClient http(screen.log());
  screen.useHttp(http);
  screen.settings().set("reachabilityUrl", server.url("/online"));
  // The check belongs to the start of the app, so the address must be set before the restart. The
  // screen is opened once the answer is in, because its choices depend on it.
  screen.restart("login");
  ASSERT_TRUE(screen.framesUntil([&] { return screen.reachability().answered(); }));
  openScreen();
  EXPECT_TRUE(screen.shown("manualButton"));
  EXPECT_TRUE(screen.shown("scanButton"));
  ASSERT_TRUE(screen.shown("sampleButton"));
  screen.tap("sampleButton");
  EXPECT_EQ(screen.sceneName(), "sampleLists");
  EXPECT_EQ(screen.analytics().events().back().parameters.at("content"), "sampleLists");
  EXPECT_TRUE(screen.errors().empty());
}

// A camera choice tapped before the device has heard whether the internet answers is not refused
// as offline: it waits for that answer and is then taken as the online choice it is.
TEST_F(NewListScreen, ACameraChoiceTappedBeforeTheInternetAnswersWaitsForTheAnswer) {
  SlowInternet slowInternet;
  CurlHttpClient http(screen.log());
  screen.useHttp(http);
  screen.settings().set("reachabilityUrl", slowInternet.url());
  screen.restart("login");
  openScreen();
  screen.tap("scanButton");
  // A second, impatient tap while the answer is still out must neither be refused nor upset the
  // waiting choice.
  screen.tap("scanButton");
  screen.frames(30);
  // Guards the test itself: if the check had already ended, the expectations below would say
  // nothing about waiting.
  ASSERT_TRUE(screen.reachability().checking());
  EXPECT_TRUE(screen.shown("scanButton")) << "not refused as offline";
  EXPECT_NE(screen.text("newsamplestext"),
            message("UI", "You require internet access to scan word lists"));
  EXPECT_FALSE(screen.shown("doneButton"));

  slowInternet.answer();
  ASSERT_TRUE(screen.framesUntil([&] { return screen.shown("doneButton"); }));
  enter("Week 2");
  // The scan way asks for a name first and goes on to the camera scene after it.
  EXPECT_TRUE(askedFor("GC_Vision_Example"));
}

// With stand-ins for the camera screens the two choices show; offline, each says why it cannot be
// used and goes.
TEST_F(NewListScreen, OfflineTheCameraChoicesSayWhyAndGo) {
  // The scene loaded by SetUp did not have these layouts, so the folder is added and the scene
  // opened again.
  screen.addLayoutFolder(fs::path(QUILLBY_SOURCE_DIR) / "tests/scenes/camera");
  openScreen();
  EXPECT_TRUE(screen.shown("scanButton"));
  EXPECT_TRUE(screen.shown("sampleButton"));
  const float shortCard = 348;
  // With three choices the card is taller than shortCard, its height once the manual choice alone
  // is left.
  EXPECT_GT(screen.engine().scene()->rectOf(screen.object("choiceCard")).height, shortCard);
  screen.tap("scanButton");
  EXPECT_EQ(screen.text("newsamplestext"),
            message("UI", "You require internet access to scan word lists"));
  EXPECT_FALSE(screen.shown("scanButton"));
  screen.tap("sampleButton");
  EXPECT_FALSE(screen.shown("sampleButton"));
  // The card closes up around the choice that is left.
  EXPECT_FLOAT_EQ(screen.engine().scene()->rectOf(screen.object("choiceCard")).height, shortCard);
  EXPECT_EQ(screen.sceneName(), "recordingTests");
  EXPECT_FALSE(screen.permissions().wasRequested("android.permission.CAMERA"));
  // The tap is reported to the analytics even though the choice was refused.
  EXPECT_EQ(screen.analytics().events().back().parameters.at("content"), "sampleLists");
}

}  // namespace
}  // namespace quillby

/*
 * Drives the spelling test screen as a child would, from the start button to the score, for
 * provided lists, custom lists and the daily challenge. The base fixture writes the app's static
 * state (child, language, activity, list) and then loads the scene, an order the tests rely on.
 * Two fixtures build on it: one plays words and sentences from recordings, files and definitions
 * and reads the captured log to see what was heard, the other connects a fake cloud voice service
 * and looks at what it was asked to say. Words are drawn in varying order, so tests read the
 * current word from spellingTest::word.
 */
#include "spelling/spellingTest.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <set>
#include <thread>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/audio/WavFile.hpp"
#include "platform/desktop/SdlFonts.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/Slider.hpp"
#include "platform/engine/TextLayout.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "platform/net/LocalHttpServer.hpp"
#include "platform/net/SlowInternet.hpp"
#include "spelling/FakeVoiceService.hpp"
#include "spelling/WordDraws.hpp"
#include "spelling/gameSelected.hpp"
#include "support/LayoutCheck.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// Numbered words keep every entry distinct: levelOf(3) is word0, word1 and word2, each with its
// own sentence, so sets and counts of answers are exact.
ParsedLevel levelOf(int words) {
  ParsedLevel level;
  for (int i = 0; i < words; ++i)
    level.push_back({"word" + std::to_string(i), "Sentence " + std::to_string(i) + "."});
  return level;
}

class SpellingTestScreen : public ::testing::Test {
 protected:
  // The app state a child has on the way in from the list action screen.
  void enterAs(const std::string& activity) {
    // Writes static state only and loads nothing; the caller loads the scene afterwards.
    login::selectedChild = "Maya";
    login::localeVal = "en_US";
    login::languageSet = language;
    choice::testSelected = activity;
  }
  // Words passed as `correct` count as spelled right before, and a provided test leaves them out:
  // three words with one correct make a test of two.
  void openProvided(ParsedLevel level, std::vector<std::string> correct = {}) {
    enterAs("provided");
    spellingLists::currentProvidedSpellingList = std::move(level);
    spellingLists::currentCorrectProvidedWords = std::move(correct);
    spellingLists::currentCorrectProvidedWordsString = "correctProvidedWordsGrade1";
    screen.load("spellingTest");
  }
  // Finds the behaviour in the current scene on each call; a reference kept across a load would
  // point into the old scene.
  spellingTest& test() {
    return *static_cast<spellingTest*>(screen.engine().scene()->behaviourOfType("spellingTest"));
  }
  void answer(const std::string& typed) {
    screen.type(typed);
    screen.press(Key::Enter);
  }
  // Answers every word of the run, right unless `wrong` says otherwise; returns the words asked.
  std::vector<std::string> answerAll(const std::function<bool(const std::string&)>& wrong =
                                         [](const std::string&) { return false; }) {
    // The word is noted before it is answered, because the tap on the next button replaces it.
    std::vector<std::string> asked;
    for (;;) {
      asked.push_back(spellingTest::word);
      answer(wrong(spellingTest::word) ? "nonsense" : spellingTest::word);
      // After the last word the next button stays hidden, which is what ends the loop.
      if (!screen.shown("nextword")) return asked;
      screen.tap("nextword");
    }
  }
  std::vector<std::string> savedProgress() {
    // The key is the child's name followed by the list's string, here "Maya" and
    // "correctProvidedWordsGrade1".
    return screen.arrayPrefs().getStringArray("MayacorrectProvidedWordsGrade1");
  }

  // Read by enterAs, so a test that changes it must do so before opening the screen.
  std::string language = "English";
  ScreenFixture screen;
};

TEST_F(SpellingTestScreen, AProvidedTestWithEveryWordRightPaysTenCoinsAndSavesTheWordsAtTheEnd) {
  // A run asks ten words at most, so a level of 14 leaves four over and the finished message must
  // not appear at the end.
  openProvided(levelOf(14));
  EXPECT_TRUE(screen.shown("startTest"));
  EXPECT_FALSE(screen.shown("wordInput"));
  EXPECT_EQ(screen.text("currentUser"), "Maya");
  screen.tap("startTest");
  EXPECT_TRUE(screen.shown("wordInput"));
  EXPECT_TRUE(screen.voice().localeTag() == "en-US");
  EXPECT_TRUE(screen.log().capturedContains(LogLevel::Info, "Speech: " + spellingTest::word));

  std::vector<std::string> asked;
  for (int i = 0; i < 10; ++i) {
    asked.push_back(spellingTest::word);
    // Turns "word3" into " Word3 " for example, so each of the ten answers also checks that case
    // and outer blanks are ignored.
    answer(" " + std::string(1, static_cast<char>(std::toupper(spellingTest::word[0]))) +
           spellingTest::word.substr(1) + " ");  // capital and blanks are fine
    EXPECT_FALSE(screen.shown("wordInput"));
    // The tenth answer leads to the score instead of a next word, so these checks hold for the
    // first nine only.
    if (i < 9) {
      EXPECT_TRUE(screen.shown("resultImage"));
      EXPECT_TRUE(savedProgress().empty()) << "provided progress waits for the end";
      screen.tap("nextword");
    }
  }
  // Ten different entries in the set mean that no word was asked twice.
  EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), 10u);
  EXPECT_EQ(spellingTest::currentList, asked);
  EXPECT_EQ(screen.text("testResult"), "Your score was \n10 out of 10");
  EXPECT_TRUE(screen.shown("seeResults"));
  EXPECT_TRUE(screen.shown("goldStar"));
  EXPECT_FALSE(screen.shown("nextword"));
  EXPECT_EQ(login::coinsCounter, 10);
  EXPECT_EQ(screen.prefs().getInt("Mayacoins"), 10);
  EXPECT_EQ(screen.text("coins"), "10");
  // Compared as sets, since the order in which the words are saved does not matter here.
  const auto saved = savedProgress();
  EXPECT_EQ(std::set<std::string>(saved.begin(), saved.end()),
            std::set<std::string>(asked.begin(), asked.end()));
  EXPECT_FALSE(screen.shown("finishedListalert"));  // four words of the level are left
  screen.tap("seeResults");
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
}

TEST_F(SpellingTestScreen, TheVolumeSliderShowsTheSavedLevelAndSavesANewOne) {
  // Saved before the screen opens, because the slider takes its value from the preference when the
  // scene loads.
  screen.prefs().setFloat("musicVol", -20);
  openProvided(levelOf(14));
  Slider& volume = *screen.object("volume").get<Slider>();
  EXPECT_FLOAT_EQ(volume.value(), -20);
  volume.setValue(-60);
  EXPECT_FLOAT_EQ(screen.prefs().getFloat("musicVol"), -60);
  // A mixer parameter that was never set would read as 0 here and fail against -60.
  EXPECT_FLOAT_EQ(screen.mixer().parameter("musicVol").value_or(0), -60);
}

TEST_F(SpellingTestScreen, AWrongAnswerShowsBothSpellingsAndFullMarksAloneEarnCoins) {
  // With word1 already right, only word0 and word2 are asked, which is why the score below is out
  // of 2.
  openProvided(levelOf(3), {"word1"});
  screen.tap("startTest");
  const std::string first = spellingTest::word;
  // The result text shows the answer without its blanks but with its capital, as the child wrote
  // it.
  answer("  Wrnog ");
  EXPECT_EQ(screen.text("correctSpelling"), "You wrote Wrnog\nCorrect spelling is \n" + first);
  EXPECT_TRUE(screen.shown("results"));
  screen.tap("nextword");
  EXPECT_FALSE(screen.shown("results"));
  EXPECT_NE(spellingTest::word, "word1");  // never a word already right
  answer(spellingTest::word);
  EXPECT_EQ(screen.text("testResult"), "Your score was \n1 out of 2");
  // One right out of two earns nothing at all: coins are not paid per word.
  EXPECT_EQ(login::coinsCounter, 0);
  EXPECT_FALSE(screen.shown("goldStar"));
  const auto saved = savedProgress();
  EXPECT_EQ(saved.size(), 2u);  // word1 and the one spelled right, once each
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(SpellingTestScreen, SpellingTheLastWordsOfALevelShowsTheFinishedMessage) {
  struct Case {
    std::string language;
    bool dancing, linkShown;
  };
  // English gets the dancing picture and the link, French the plain picture and no link; the
  // message itself appears for both.
  for (const Case& c : {Case{"English", true, true}, Case{"French", false, false}}) {
    SCOPED_TRACE(c.language);
    language = c.language;
    // Two of the three words are already right, so the test asks word1 alone and that one answer
    // completes the level.
    openProvided(levelOf(3), {"word0", "word2"});
    screen.tap("startTest");
    EXPECT_EQ(spellingTest::word, "word1");
    answer("word1");
    EXPECT_EQ(screen.text("testResult"), "Your score was \n1 out of 1");
    EXPECT_TRUE(screen.shown("finishedListalert"));
    EXPECT_EQ(screen.shown("congratulationsDancing"), c.dancing);
    EXPECT_EQ(screen.shown("congratulations"), !c.dancing);
    EXPECT_EQ(screen.shown("linkButton"), c.linkShown);
    screen.tap("closeFinishedAlert");
    EXPECT_FALSE(screen.shown("finishedListalert"));
    EXPECT_TRUE(screen.errors().empty());
  }
}

TEST_F(SpellingTestScreen, ACustomListSavesEachChangeAndForgetsAWordSpelledWrong) {
  CustomListStore store(screen.prefs(), screen.log(), screen.dataFolder());
  const std::vector<std::string> words = {"cat", "dog", "emu"};
  ASSERT_EQ(store.createList("Maya", "Animals", words, CustomListStore::Origin::Typed),
            CustomListStore::Result::Done);
  // The list in memory and the saved one start out equal, so a later difference can only come from
  // the answers.
  customSpellingLists::correctCustomWordscurrentList = {"cat"};
  store.saveCorrectWords("Maya", "Animals", customSpellingLists::correctCustomWordscurrentList);
  customSpellingLists::selectedList = "Animals";
  enterAs("custom");
  screen.load("spellingTest");
  screen.tap("startTest");
  // A custom list asks every word again, cat included though it was right before: three words,
  // plus an empty entry that closes the list.
  ASSERT_EQ(spellingTest::currentList.size(), 4u);
  EXPECT_EQ(spellingTest::currentList.back(), "");

  bool catAnswered = false;
  for (int i = 0; i < 3; ++i) {
    const std::string now = spellingTest::word;
    answer(now == "cat" ? "kat" : now);
    // The draw decides when cat comes up, so the check is made right after its answer, whether
    // that is the first or the last. Only sizes are compared, as the number of other words right
    // by then varies too.
    if (now == "cat") {
      catAnswered = true;
      EXPECT_EQ(store.correctWords("Maya", "Animals").size(),
                customSpellingLists::correctCustomWordscurrentList.size());
    }
    if (i < 2) screen.tap("nextword");
  }
  EXPECT_TRUE(catAnswered);
  // "kat" took cat out of the saved words, while dog and emu were added by their right answers.
  const auto saved = store.correctWords("Maya", "Animals");
  EXPECT_EQ(std::set<std::string>(saved.begin(), saved.end()),
            (std::set<std::string>{"dog", "emu"}));
  EXPECT_EQ(screen.text("testResult"), "Your score was \n2 out of 3");
  EXPECT_EQ(login::coinsCounter, 0);
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(SpellingTestScreen, TheChallengeAsksTheDaysWordsAgainstTheClock) {
  WordEntries definitions;
  for (int i = 0; i < 1197; ++i)
    definitions.push_back({"d" + std::to_string(i), "meaning", "Example " + std::to_string(i)});
  login::definitionWords = definitions;
  enterAs("challenge");
  login::playingAGame = true;
  testOrPractice::gameNumber = 2;  // a game chosen earlier does not count for the challenge
  screen.prefs().setInt("Mayachallengelevel", 2);
  login::playingAGame = false;
  screen.load("spellingTest");
  // Loading the challenge replaces the game number 2 set above with its own.
  EXPECT_EQ(testOrPractice::gameNumber, 10);
  screen.tap("startTest");
  // January and February give 31 + 28 days, and 10 more make 69; the fixture's date lies in a year
  // without a leap day.
  EXPECT_EQ(login::dayOfYear, 69);  // 10 March
  EXPECT_EQ(choice::challengeLevel, 2);
  // Definitions, level and day settle the draw, so repeating it with the same three gives the same
  // words in the same order.
  EXPECT_EQ(spellingTest::currentList, drawChallengeWords(definitions, 2, [] { return 69; }).words);
  // The clock shows whole seconds: 3.2 appears as 3.
  screen.seconds(3.2);
  EXPECT_EQ(screen.text("currentUser"), "Time 3");
  // Only the fifth word is answered wrong, which makes the 9 out of 10 below.
  const auto asked =
      answerAll([](const std::string& word) { return word == spellingTest::currentList[4]; });
  EXPECT_EQ(asked.size(), 10u);
  // Taken right after the last answer, to compare with the clock once two more seconds have
  // passed.
  const int time = test().currentTime;
  EXPECT_EQ(screen.text("testResult"),
            "Your score was \n9 out of 10\nYour time was " + std::to_string(time));
  screen.seconds(2);
  EXPECT_EQ(test().currentTime, time) << "the clock stops with the last answer";
  EXPECT_EQ(login::coinsCounter, 0);
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(SpellingTestScreen, NavigationByActivity) {
  struct Case {
    std::string activity, handler, scene;
  };
  const Case cases[] = {{"provided", "backButton", "spellingLists"},
                        {"custom", "backButton", "customSpellingLists"},
                        {"challenge", "backButton", "choice"}};
  for (const Case& c : cases) {
    openProvided(levelOf(3));
    choice::testSelected = c.activity;
    // The handler is called directly, without a button; a frame then lets the scene change take
    // place.
    test().backToSpellingLists();
    screen.frames(1);
  }
  openProvided(levelOf(3));
  test().changeUser();
  EXPECT_TRUE(login::selectedChild.empty());
  // changeUser has just emptied the name, so it is put back to show that menuClicked leaves it
  // alone.
  login::selectedChild = "Maya";
  test().menuClicked();
  EXPECT_EQ(login::selectedChild, "Maya");
}

// Every activity can leave the test screen to the profile screen, keeping or clearing the child.
TEST_F(SpellingTestScreen, TheMenuAndChangeChildButtonsLeadToTheProfileScreen) {
  struct Case {
    const char* button;
    bool childKept;
  };
  for (const Case& c : {Case{"menuButton", true}, Case{"changeUserButton", false}}) {
    SCOPED_TRACE(c.button);
    openProvided(levelOf(3));
    screen.tap("startTest");
    // Set to true so that the last check shows both buttons clearing it on the way out.
    login::playingAGame = true;
    screen.tap(c.button);
    EXPECT_EQ(screen.sceneName(), "login");
    EXPECT_EQ(login::selectedChild.empty(), !c.childKept);
    EXPECT_FALSE(login::playingAGame);
  }
}

// The field sets no length of its own: an answer padded with blanks is trimmed whole, so the
// word at its end is judged and not cut off.
TEST_F(SpellingTestScreen, AnAnswerPaddedWithBlanksIsTrimmedBeforeItIsJudged) {
  openProvided(levelOf(3));
  screen.tap("startTest");
  // 45 blanks, a word of five letters such as word3 and 3 more blanks make 53 characters, with the
  // word far from the start.
  const std::string padded = std::string(45, ' ') + spellingTest::word + "   ";
  answer(padded);
  EXPECT_EQ(test().correctCounter, 1);
}

// --- Word and sentence playback ------------------------------------------------------------------

// Maya's custom list "Week" of one word, "cat" (so the draw cannot change which word is asked).
class SpellingTestPlayback : public SpellingTestScreen {
 protected:
  // A new store on each call over the same preferences and data folder, so it works from what is
  // saved there.
  CustomListStore store() {
    return CustomListStore(screen.prefs(), screen.log(), screen.dataFolder());
  }
  // Also selects the list, which startCustomTest and startCustomGame rely on, so it has to run
  // before them.
  void makeList(const std::vector<std::string>& words = {"cat"}) {
    ASSERT_EQ(store().createList("Maya", "Week", words, CustomListStore::Origin::Typed),
              CustomListStore::Result::Done);
    customSpellingLists::selectedList = "Week";
  }
  // The path must hold a value, as it is read unchecked. The clip has 2210 samples at 22100 per
  // second, a tenth of a second of constant level; that rate differs from the 22050 asked of the
  // cloud voice, so it identifies the recording.
  void record(const std::optional<std::filesystem::path>& file) {
    saveWav(*file, AudioClip("rec", 1, 22100, std::vector<float>(2210, 0.25f)), screen.log());
  }
  // Replaces the whole file; binary mode keeps the line ends exactly as given.
  void sentencesFile(const std::string& text) {
    std::ofstream(*store().sentencesFilePath("Maya", "Week"), std::ios::binary) << text;
  }
  void startCustomTest() {
    enterAs("custom");
    screen.load("spellingTest");
    // Capture starts after the load and before the tap, so the log holds what the start of the
    // test plays and nothing earlier.
    screen.log().startCapture();
    screen.tap("startTest");
  }
  // A game is entered without the start button: the flag and the game number are set before the
  // load, and the test then calls the play methods itself.
  void startCustomGame(int game) {
    enterAs("custom");
    login::playingAGame = true;
    testOrPractice::gameNumber = game;
    screen.load("spellingTest");
    screen.log().startCapture();
  }
  bool spoke(const std::string& text) {
    return screen.log().capturedContains(LogLevel::Info, "Speech: " + text);
  }
  bool played(const std::string& file) {
    return screen.log().capturedContains(LogLevel::Info, "Playing the recording " + file);
  }
  AudioSource& audioData() { return *screen.object("audioData").get<AudioSource>(); }
};

TEST_F(SpellingTestPlayback, ACustomWordPlaysItsRecordingAndIsSpokenWithoutOne) {
  makeList();
  record(store().wordRecordingPath("Maya", "Week", "cat"));
  startCustomTest();
  // The file name is made of the list, the word and a fixed ending: Week, cat and wordAudio.wav.
  EXPECT_TRUE(played("WeekcatwordAudio.wav"));
  EXPECT_FALSE(spoke("cat"));
  EXPECT_TRUE(audioData().isPlaying());
  EXPECT_EQ(audioData().clip()->frequency(), 22100);
  EXPECT_TRUE(spellingTest::speakingWord) << "a sentence spoken next is still slowed";

  // Without the recording (or with one nobody can read) the word is spoken.
  struct Case {
    const char* name;
    const char* content;  // nullptr: no file
  };
  // A file that is no WAV and an empty one must end like a missing one: the word is spoken and no
  // error is logged.
  const Case cases[] = {{"none", nullptr}, {"not a WAV", "RIFF? no"}, {"empty", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = *store().wordRecordingPath("Maya", "Week", "cat");
    // Clears the file of the case before, so that the first case really has none.
    std::filesystem::remove(file);
    if (c.content != nullptr) std::ofstream(file, std::ios::binary) << c.content;
    screen.log().startCapture();
    // The screen stays loaded between the cases, so the recording has to be looked for at each
    // tap.
    screen.tap("playword");
    EXPECT_TRUE(spoke("cat"));
    EXPECT_FALSE(played("WeekcatwordAudio.wav"));
    // Offline (no voice service here): the notice shows and the voice button hides.
    EXPECT_TRUE(screen.object("internetAccess").activeSelf());
    EXPECT_FALSE(screen.object("changeVoiceButton").activeSelf());
  }
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(SpellingTestPlayback, ACustomGameTakesTheWordOfItsSlotBeforePlaying) {
  makeList({"cat", "dog"});
  record(store().wordRecordingPath("Maya", "Week", "dog"));
  startCustomGame(0);
  // The draw may put dog in either slot, so its position is searched for instead of assumed.
  test().wordCount = static_cast<int>(
      std::find(spellingTest::currentList.begin(), spellingTest::currentList.end(), "dog") -
      spellingTest::currentList.begin());
  // A wrong word put here on purpose: PlayWord has to replace it with the entry of the list at
  // wordCount before it picks the recording.
  spellingTest::word = "stale";
  test().PlayWord();
  EXPECT_EQ(spellingTest::word, "dog");
  EXPECT_TRUE(played("WeekdogwordAudio.wav"));
}

TEST_F(SpellingTestPlayback, ACustomSentenceComesFromItsRecordingTheSentencesFileOrTheDefinitions) {
  makeList();
  login::definitionWords = {
      {"dog", "", "A dog barks."}, {"cat", "", ""}, {"cat", "", "Cats purr."}};
  struct Case {
    const char* name;
    bool recording;
    const char* sentences;  // the sentences file, nullptr for none
    std::vector<std::string> spoken;
  };
  // Each row takes away the source that won in the row before. A recording beats the sentences
  // file, which beats the definitions. In the last row both cat entries are heard: the one with an
  // empty sentence as "No definition found." and the other as "Cats purr."
  const Case cases[] = {
      {"recording", true, "The cat naps.", {}},
      {"sentences file", false, "The cat naps.\n", {"The cat naps."}},
      {"definitions", false, nullptr, {"No definition found.", "Cats purr."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With an error code, remove reports a failure there instead of throwing and ending the test.
    std::error_code ignored;
    std::filesystem::remove(*store().sentenceRecordingPath("Maya", "Week", "cat"), ignored);
    std::filesystem::remove(*store().sentencesFilePath("Maya", "Week"), ignored);
    if (c.recording) record(store().sentenceRecordingPath("Maya", "Week", "cat"));
    if (c.sentences != nullptr) sentencesFile(c.sentences);
    startCustomTest();
    // Capture restarts because starting the test has already spoken the word.
    screen.log().startCapture();
    screen.tap("playSentenceButton");
    EXPECT_EQ(played("WeekcatsentenceAudio.wav"), c.recording);
    for (const std::string& text : c.spoken) EXPECT_TRUE(spoke(text)) << text;
    EXPECT_FALSE(spoke("No sentence recorded."));
  }
  // A word the definitions lack.
  login::definitionWords = {{"dog", "", "A dog barks."}};
  startCustomTest();
  screen.tap("playSentenceButton");
  EXPECT_TRUE(spoke("No sentence recorded."));
  // The definitions are static and would otherwise still be there for the next test.
  login::definitionWords.clear();
}

TEST(CustomGameSentences, TheWordIsLookedForAsAWordInTheListsSentences) {
  struct Case {
    std::vector<std::string> sentences;
    const char* word;
    std::optional<std::string> found;
  };
  // In the rows that match, the word has a blank before it and a blank or full stop after it. So
  // "concatenate", "Scattered" and "cats" do not count, and "Cat naps." fails for having nothing
  // before the word.
  const Case cases[] = {
      {{"Dogs bark.", "My cat naps."}, "cat", "My cat naps."},
      {{"I like my cat.", "Catalogue"}, "cat", "I like my cat."},
      {{"Cat naps."}, "cat", std::nullopt},  // only at the start, capitalised
      {{"concatenate", "A Cat naps."}, "Cat", "A Cat naps."},
      {{"Scattered", "cats"}, "cat", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    std::string lowered = c.word;
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(letter));
    EXPECT_EQ(customSentenceIn(c.sentences, c.word, lowered), c.found);
  }
}

TEST_F(SpellingTestPlayback, ACustomGameWithASentencesFileFindsTheWordsSentence) {
  makeList({"cat", "dog"});
  sentencesFile("Cat naps.\nThe dog. barks\n");
  startCustomGame(0);
  spellingTest::word = "cat";
  // Marks the sentence already held, to tell "nothing found, the old one is spoken" from a new
  // find.
  test().sentence = "Present.";
  spellingTest::currentSentence = {"Cat naps.", "The dog. barks"};
  test().PlaySentence();
  EXPECT_TRUE(spoke("Present.")) << "a sentence that only begins with the word is not found";
  // The order matters: a found sentence replaces the held one, so the word without a match has to
  // be tried first.
  spellingTest::word = "dog";
  test().PlaySentence();
  EXPECT_TRUE(spoke("The dog. barks"));
  EXPECT_EQ(test().sentence, "The dog. barks");
}

// --- Voices --------------------------------------------------------------------------------------

class SpellingTestVoices : public SpellingTestScreen {
 protected:
  void SetUp() override {
    screen.engine().services().settings->set("ttsKey", service.key());
    screen.engine().services().settings->set("ttsHost", service.host());
    // The fake service answers in wall time while frames here pass quickly: give it room.
    screen.engine().services().settings->set("cloudVoicePatienceSeconds", "60");
    // The internet counts as reachable while the fake service answers.
    screen.settings().set("reachabilityUrl", service.host());
    screen.useHttp(http);
  }
  bool waitFor(const std::function<bool()>& done) { return screen.framesUntil(done); }
  // A new process that has heard whether the internet answers, as a child reaching the test has.
  void restartOn(const std::string& scene) {
    screen.restart(scene);
    ASSERT_TRUE(waitFor([&] { return screen.reachability().answered(); }));
  }
  // The list is opened after the restart, since the restart stands for a new process and the app
  // state has to be written into that one.
  void restartProvided() {
    restartOn("login");
    openProvided(levelOf(14));
  }

  FakeVoiceService service;
  Log httpLog;
  CurlHttpClient http{httpLog};
};

// A parent's recording comes before any voice; a sentence without one goes to the cloud voice.
TEST_F(SpellingTestVoices, ACustomWordWithARecordingIsPlayedEvenWithACloudVoice) {
  screen.prefs().setString("currentVoice", "en-GB-Wavenet-A");
  screen.prefs().setString("currentLanguage", "en-GB");
  restartOn("login");
  CustomListStore lists(screen.prefs(), screen.log(), screen.dataFolder());
  ASSERT_EQ(lists.createList("Maya", "Week", std::vector<std::string>{"cat"},
                             CustomListStore::Origin::Typed),
            CustomListStore::Result::Done);
  saveWav(*lists.wordRecordingPath("Maya", "Week", "cat"),
          AudioClip("rec", 1, 22100, std::vector<float>(2210, 0.25f)), screen.log());
  login::definitionWords = {{"cat", "", "Cats purr."}};
  enterAs("custom");
  customSpellingLists::selectedList = "Week";
  screen.load("spellingTest");
  // Waiting until the cloud voice is ready proves that the recording is preferred to it, not just
  // used for want of a voice.
  ASSERT_TRUE(waitFor([&] { return test().voiceLoaded; }));
  screen.tap("startTest");
  EXPECT_TRUE(
      screen.log().capturedContains(LogLevel::Info, "Playing the recording WeekcatwordAudio.wav"));
  EXPECT_TRUE(spellingTest::speakingWord);
  // No request so far, so the first one below must be the sentence.
  EXPECT_TRUE(service.syntheses().empty());
  screen.tap("playSentenceButton");
  ASSERT_TRUE(waitFor([&] { return !service.syntheses().empty(); }));
  EXPECT_EQ(service.syntheses()[0]["input"]["text"], "Cats purr.");
  login::definitionWords.clear();
}

TEST_F(SpellingTestVoices, AFirstStartOnlineOpensThePanelForTheLocaleAndExitSavesTheVoice) {
  // No voice is saved yet, which is what makes the panel open; this locale decides the voice it
  // starts with.
  screen.prefs().setString("localeVal", "en_GB");
  restartOn("login");
  spellingLists::currentProvidedSpellingList = levelOf(14);
  spellingLists::currentCorrectProvidedWordsString = "correctProvidedWordsGrade1";
  enterAs("provided");
  login::localeVal = "en_GB";
  screen.load("spellingTest");
  EXPECT_TRUE(screen.shown("selectVoice"));
  ASSERT_TRUE(waitFor([&] { return test().voiceLoaded; }));
  EXPECT_EQ(spellingTest::currentvoicestring, "en-GB-Wavenet-A");
  // Only the voices of the locale are offered, and the first one is preselected.
  EXPECT_EQ(test().voiceOptions(),
            (std::vector<std::string>{"en-GB-Wavenet-A", "en-GB-Wavenet-B"}));
  EXPECT_TRUE(screen.shown("selectVoice")) << "the panel stays open while choosing";
  // Moves on to the second voice; leaving the panel is what saves it together with its language.
  screen.tap("nextVoice");
  EXPECT_EQ(spellingTest::currentvoicestring, "en-GB-Wavenet-B");
  screen.tap("exitVoiceButton");
  EXPECT_FALSE(screen.shown("selectVoice"));
  EXPECT_EQ(screen.prefs().getString("currentVoice"), "en-GB-Wavenet-B");
  EXPECT_EQ(screen.prefs().getString("currentLanguage"), "en-GB");

  // The next start restores the voice without the panel and speaks the word through it.
  restartProvided();
  EXPECT_FALSE(screen.shown("selectVoice"));
  ASSERT_TRUE(waitFor([&] { return test().voiceLoaded; }));
  EXPECT_FALSE(screen.shown("selectVoice"));
  screen.tap("startTest");
  EXPECT_TRUE(screen.shown("changeVoiceButton"));
  EXPECT_FALSE(screen.shown("internetAccess"));
  // With the cloud voice the buttons stand apart: the sentence and the definition can be heard.
  EXPECT_TRUE(screen.shown("playSentenceButton"));
  EXPECT_TRUE(screen.shown("playDefinitionButton"));
  SdlFonts fonts;
  TextLayout layout(fonts);
  EXPECT_EQ(layoutFaults(screen.engine(), layout, 1), std::vector<std::string>{});
  // speakingWord turns false once the word has been handled, so the counts below are final: one
  // request, and no second reading by the device voice.
  ASSERT_TRUE(waitFor([&] { return !spellingTest::speakingWord; }));
  ASSERT_EQ(service.syntheses().size(), 1u);
  EXPECT_EQ(service.syntheses()[0]["input"]["text"], spellingTest::word);
  EXPECT_EQ(service.syntheses()[0]["audioConfig"]["sampleRateHertz"], 22050);
  EXPECT_FALSE(screen.log().capturedContains(LogLevel::Info, "Speech: " + spellingTest::word));
  bool voiceEvent = false;
  for (const auto& event : screen.analytics().events())
    voiceEvent = voiceEvent || (event.parameters.count("currentVoice") &&
                                event.parameters.at("currentVoice") == "en-GB-Wavenet-B");
  EXPECT_TRUE(voiceEvent);

  // A failing cloud voice hands the word to the device voice.
  service.failSynthesis = true;
  screen.tap("playword");
  // The check further up found no such line in the log, so one that appears now comes from this
  // tap.
  ASSERT_TRUE(waitFor([&] {
    return screen.log().capturedContains(LogLevel::Info, "Speech: " + spellingTest::word);
  }));
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(SpellingTestVoices, WithoutAKeyOrANetworkTheDeviceVoiceSpeaks) {
  // An empty key settles the matter at once: the voice is "synth", the device voice, although the
  // internet can be reached.
  screen.engine().services().settings->set("ttsKey", "");
  restartProvided();
  EXPECT_TRUE(screen.log().capturedContains(LogLevel::Info, "No cloud voice key"));
  EXPECT_EQ(spellingTest::currentvoicestring, "synth");
  EXPECT_TRUE(screen.shown("internetAccess"));
  // The internet answers: the notice names the missing voice set-up, not the internet.
  EXPECT_EQ(screen.text("internetAccess"),
            "The online voice is not set up: the device voice is speaking");
  EXPECT_FALSE(screen.shown("changeVoiceButton"));
  screen.tap("startTest");
  EXPECT_TRUE(screen.log().capturedContains(LogLevel::Info, "Speech: " + spellingTest::word));
  EXPECT_FALSE(screen.prefs().hasKey("currentVoice"));

  // A saved voice whose service cannot be reached: the device voice speaks, nothing is lost.
  screen.engine().services().settings->set("ttsKey", service.key());
  screen.prefs().setString("currentVoice", "en-GB-Wavenet-A");
  screen.prefs().setString("currentLanguage", "en-GB");
  // The reachability address is the same server, so stopping it takes away the internet as well as
  // the voice; hence the other notice text below.
  service.http.stop();
  restartProvided();
  ASSERT_TRUE(waitFor([&] { return screen.shown("internetAccess"); }));
  screen.frames(30);
  EXPECT_FALSE(test().voiceLoaded);
  EXPECT_EQ(screen.text("internetAccess"), "No internet: the device voice is speaking");
  screen.tap("startTest");
  EXPECT_TRUE(screen.log().capturedContains(LogLevel::Info, "Speech: " + spellingTest::word));
  // The saved choice survives, so the cloud voice can return on a later start.
  EXPECT_EQ(screen.prefs().getString("currentVoice"), "en-GB-Wavenet-A");
  EXPECT_TRUE(screen.errors().empty());
}

// A key is set but the internet does not answer (or a setting says offline): the device voice
// speaks, the panel tells the child why, and nothing about the voice is saved.
TEST_F(SpellingTestVoices, AFirstStartOfflineWithAKeySavesNothing) {
  struct Offline {
    const char* why;
    const char* setting;
    std::string value;
  };
  // Started and stopped at once to get a local address at which nothing answers any more.
  LocalHttpServer silent;
  silent.start();
  const std::string unreachable = silent.url();
  silent.stop();
  const Offline cases[] = {{"no answer", "reachabilityUrl", unreachable},
                           {"forced", "offline", "true"}};
  for (const Offline& offline : cases) {
    SCOPED_TRACE(offline.why);
    screen.settings().set(offline.setting, offline.value);
    screen.prefs().setString("localeVal", "en_GB");
    restartProvided();
    EXPECT_EQ(spellingTest::currentvoicestring, "synth");
    EXPECT_FALSE(screen.shown("selectVoice"));
    EXPECT_TRUE(screen.shown("internetAccess"));
    EXPECT_EQ(screen.text("internetAccess"), "No internet: the device voice is speaking");
    // The panel does not open by itself offline, but the child can still ask for it and is told
    // why there is no choice.
    test().changeVoice();
    screen.frames(1);
    EXPECT_TRUE(screen.shown("selectVoice"));
    EXPECT_EQ(screen.text("selectionText"),
              screen.localization().text("Scripts", "You require internet access to change voice"));
    test().exitVoice();
    screen.tap("startTest");
    EXPECT_TRUE(screen.log().capturedContains(LogLevel::Info, "Speech: " + spellingTest::word));
    for (const char* key : {"currentVoice", "currentLanguage", "languageCode"})
      EXPECT_FALSE(screen.prefs().hasKey(key)) << key;
    // Not even the list of voices was requested.
    EXPECT_TRUE(service.voiceLanguages().empty());
    // Both settings go back to their online values, so the second case differs by the offline
    // setting alone, with an address that does answer.
    screen.settings().set("reachabilityUrl", service.host());
    screen.settings().set("offline", "");
  }
  EXPECT_TRUE(screen.errors().empty());
}

// The internet answers but the voice service does not: the panel opened at the first start writes
// the locale's voice, and puts the keys back as they were when the voice list gets no answer.
TEST_F(SpellingTestVoices, AVoiceServiceThatNeverAnswersLeavesTheKeysAsTheyWere) {
  // A server apart from the voice service, so that one can answer while the other is stopped.
  LocalHttpServer internet;
  internet.start();
  screen.settings().set("reachabilityUrl", internet.url());
  screen.prefs().setString("localeVal", "en_GB");
  // An earlier value for one key and none for the other two: putting things back means restoring
  // the 3 and removing what was not there before.
  screen.prefs().setInt("languageCode", 3);
  service.http.stop();
  restartProvided();
  EXPECT_TRUE(screen.shown("selectVoice"));
  const std::string offline =
      screen.localization().text("Scripts", "You require internet access to change voice");
  // The message appears once the request for the voice list has failed, so leaving the panel
  // earlier would test a different path.
  ASSERT_TRUE(waitFor([&] { return screen.text("selectionText") == offline; }));
  test().exitVoice();
  EXPECT_FALSE(screen.prefs().hasKey("currentVoice"));
  EXPECT_FALSE(screen.prefs().hasKey("currentLanguage"));
  EXPECT_EQ(screen.prefs().getInt("languageCode"), 3);
  EXPECT_TRUE(screen.errors().empty());
}

// A child who reaches the test before the device has heard whether the internet answers still
// gets the chosen cloud voice once it does: the choice waits for that first answer.
TEST_F(SpellingTestVoices, ATestOpenedBeforeTheInternetAnswersLoadsTheVoiceOnceItDoes) {
  SlowInternet slowInternet;
  screen.settings().set("reachabilityUrl", slowInternet.url());
  screen.prefs().setString("currentVoice", "en-US-Wavenet-G");
  screen.prefs().setString("currentLanguage", "en-US");
  // A plain restart, because restartOn waits for the very answer that is held back here.
  screen.restart("login");
  openProvided(levelOf(14));
  screen.frames(30);
  ASSERT_TRUE(screen.reachability().checking());
  EXPECT_FALSE(test().voiceLoaded);
  // The name is still the saved one and not "synth": while the check is running, the screen does
  // not fall back to the device voice.
  EXPECT_EQ(spellingTest::currentvoicestring, "en-US-Wavenet-G") << "nothing settled yet";

  // Releases the held answer; the voice then loads on the screen that is already open, with no new
  // load.
  slowInternet.answer();
  ASSERT_TRUE(waitFor([&] { return test().voiceLoaded; }));
  screen.tap("startTest");
  EXPECT_TRUE(screen.shown("changeVoiceButton"));
  ASSERT_TRUE(waitFor([&] { return !service.syntheses().empty(); }));
  EXPECT_EQ(service.syntheses()[0]["input"]["text"], spellingTest::word);
  EXPECT_TRUE(screen.errors().empty());
}

}  // namespace
}  // namespace quillby

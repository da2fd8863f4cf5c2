/*
 * Drives the games menu and the games behind it through a ScreenFixture, by taps, typed text and
 * passing time. A test first chooses a level or a custom list, which sets static fields the
 * screens share, and only then loads a scene that reads them. openGame goes from the menu into a
 * started game, and playAll answers words until the run ends. The checks then compare the result
 * text, the coins and the stored best times. Balloon games add a helper that works frame by frame,
 * and the last test uses a small scene of its own to see which judge gets a balloon.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Text.hpp"
#include "platform/prefs/MemoryPreferenceStore.hpp"
#include "platform/text/Letters.hpp"
#include "spelling/SpellingGameTimes.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/populateWordScramble.hpp"
#include "spelling/spellingTest.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// Gives "worda", "wordb" and so on, so the words differ only in their last letter. The default of
// 14 in chooseLevel is more than the 10 words a level run plays, which lets the tests see the run
// stop at 10.
ParsedLevel levelOf(int words) {
  ParsedLevel level;
  for (int i = 0; i < words; ++i)
    level.push_back({"word" + std::string(1, static_cast<char>('a' + i)), "A sentence."});
  return level;
}

// The games menu and the games on the spelling test screen, entered as a child does: from the
// list action screen with a provided level or a custom list as the current list.
class SpellingGames : public ::testing::Test {
 protected:
  // The screens' state, cleared within a test (the fixture clears all app state around each).
  static void resetState() {
    spellingTest::resetAppState();
    gameSelected::resetAppState();
    spellingLists::resetAppState();
    customSpellingLists::resetAppState();
    // This is the count in memory. The stored "Mayacoins" is a separate value, so a test that wins
    // repeatedly sets that one back itself.
    login::coinsCounter = 0;
    login::playingAGame = false;
  }
  // The child's name set here begins the preference keys the tests use, such as "Mayacoins" and
  // "MayabestGameTimesgrade1".
  void enter(const std::string& kind) {
    login::selectedChild = "Maya";
    login::localeVal = "en_US";
    login::languageSet = "English";
    login::playingAGame = true;
    choice::testSelected = kind;
  }
  void chooseLevel(const std::string& tag, ParsedLevel level = levelOf(14)) {
    enter("provided");
    // The tag also ends the key of the level's best times, so a test that stores times must use
    // the same tag.
    spellingLists::grade = tag;
    spellingLists::currentProvidedSpellingList = std::move(level);
    spellingLists::currentCorrectProvidedWordsString = "correctProvidedWordsGrade1";
  }
  // The list is really stored and then read back as a record. The ASSERT leaves only this helper
  // when creation fails; the calling test goes on.
  void chooseCustomList(const std::string& name, const std::vector<std::string>& words) {
    enter("custom");
    CustomListStore store(screen.prefs(), screen.log(), screen.dataFolder());
    ASSERT_EQ(store.createList("Maya", name, words, CustomListStore::Origin::Typed),
              CustomListStore::Result::Done);
    customSpellingLists::selectedList = name;
    customSpellingLists::currentCustomSpellingListWords = store.record("Maya", name);
  }
  // Through the games menu to the game's start button.
  void openGame(const std::string& button) {
    // The list must be chosen before this, because the menu decides from it whether the game may
    // open.
    screen.load("spellingGames");
    screen.tap(button);
    ASSERT_EQ(screen.sceneName(), "spellingTest");
    screen.tap("startGame");
  }
  // Looks the behaviour up at each call, so no reference is kept across a change of scene. It may
  // be called only while the spelling test screen is loaded, since the result is dereferenced
  // unchecked.
  spellingTest& test() {
    return *static_cast<spellingTest*>(screen.engine().scene()->behaviourOfType("spellingTest"));
  }
  // The position counts letters, not bytes, and the letter comes back as a string. at() throws if
  // no valid letter is blanked.
  std::string missing() {
    return test().charWord.at(static_cast<std::size_t>(test().missingLetter));
  }
  // Plays each word of the run, `seconds` after it is shown; `right` says how to answer it.
  template <typename Answer>
  int playAll(double seconds, Answer answer) {
    // Starts with the word already on screen and counts the last one too: the run is over when an
    // answer brings up no next button. The time passes before each answer, so 10 words at 2
    // seconds make 20.
    int words = 0;
    for (;;) {
      ++words;
      screen.seconds(seconds);
      answer();
      if (!screen.shown("nextword")) return words;
      screen.tap("nextword");
    }
  }
  void fillInRight() { screen.type(missing()); }
  void pickRight() { screen.tap("choice" + std::to_string(test().correctAnswerPosition)); }
  // Taps, for each letter of the word, a tile that carries it.
  void scrambleRight() {
    auto& tiles = *screen.object("wordscrambleLetters").get<populateWordScramble>();
    // Each letter taps one tile, so "ball" makes four taps. The break also ends the walk over
    // newObj right after the tap, before anything the tap does to that list could matter.
    for (const std::string& letter : lettersOf(spellingTest::word))
      for (GameObject* tile : tiles.newObj)
        if (tile->get<Text>()->text() == letter) {
          screen.tap(tile->name());
          break;
        }
  }
  // A level keeps all its times in one array indexed by game: 0 fill in the blanks, 1 word search,
  // 2 multiple choice, 3 word scramble, 4 crossword, 5 balloons. A custom list has one integer key
  // per game instead, ending in that number.
  std::vector<int> storedProvided(const std::string& tag) {
    return screen.arrayPrefs().getIntArray("MayabestGameTimes" + tag);
  }

  ScreenFixture screen;
};

// --- The menu ------------------------------------------------------------------------------------

TEST_F(SpellingGames, TheMenuShowsTheLevelFoundByItsTagWithTheChildsBestTimes) {
  struct Case {
    std::string tag, title;
    std::vector<int> stored;  // empty: no key
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      // Times no run can make (0 and below) are no best time yet: a dash, never a number.
      {"grade2",
       "Grade 2",
       {12, 0, 30, -5, std::numeric_limits<int>::min(), 7},
       {"Fill in the Blanks – Best time: 12", "Word Search – Best time: –",
        "Multiple Choice – Best time: 30", "Word Scramble – Best time: –",
        "Crossword – Best time: –", "Pop the Balloons – Best time: 7"}},
      {"preschool", "Preschool", {}, {"Fill in the Blanks – Best time: –"}},
      {"grade6",
       "Grade 6",
       {9},
       {"Fill in the Blanks – Best time: 9", "Word Search – Best time: –"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // An empty case writes nothing, which tests a level that was never played.
    if (!c.stored.empty()) screen.arrayPrefs().setIntArray("MayabestGameTimes" + c.tag, c.stored);
    chooseLevel(c.tag);
    screen.load("spellingGames");
    EXPECT_EQ(screen.text("currentListTitle"), c.title);
    const char* const labels[] = {"fillInTheBlankLabel", "wordSearchLabel", "multipleChoiceLabel",
                                  "wordScrambleLabel",   "crosswordLabel",  "poptheballoonsLabel"};
    // Only the labels a case lists are compared, so short cases check just the first one or two
    // games.
    for (std::size_t k = 0; k < c.labels.size(); ++k)
      EXPECT_EQ(screen.text(labels[k]), c.labels[k]);
    // Stored arrays may be short or absent, yet there is a slot for each game afterwards: {9}
    // still gives six.
    EXPECT_EQ(spellingLists::bestGameTimes.size(), 6u);
    EXPECT_EQ(gameSelected::preschoolSelected, c.tag == "preschool");
    EXPECT_EQ(screen.text("currentUser"), "Maya");
    // The streamed message is evaluated only when the expectation fails, so front() is not reached
    // on an empty list.
    EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
  }
  EXPECT_EQ(screen.analytics().events().back().parameters.at("content"), "grade6");
}

// Coins are only taken while the child has them: a stored count below zero reads as none.
TEST_F(SpellingGames, CoinsBelowZeroReadAsNone) {
  // The smallest int is included because it has no positive counterpart and would overflow if
  // negated.
  for (const int stored : {-5, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(stored);
    screen.prefs().setInt("Mayacoins", stored);
    for (const char* scene : {"spellingGames", "testOrPractice"}) {
      chooseLevel("grade1");
      screen.load(scene);
      EXPECT_EQ(login::coinsCounter, 0) << scene;
      EXPECT_EQ(screen.text("coins"), "0") << scene;
    }
  }
}

TEST_F(SpellingGames, ACustomListNeedsThreeUsableWordsForAGame) {
  // "ox" and "a" are too short to count, which leaves two usable words where three are needed.
  chooseCustomList("Spiders", {"ox", "cat", "dog", "a"});
  // A custom list's key is child, "bestGameTimes", list name and game number, so this is multiple
  // choice on Spiders. The -5 below belongs to the balloons and must show as a dash.
  screen.prefs().setInt("MayabestGameTimesSpiders2", 41);
  screen.prefs().setInt("MayabestGameTimesSpiders5", -5);
  screen.prefs().setInt("TombestGameTimesSpiders3", 99);  // another child's list of that name
  screen.load("spellingGames");
  EXPECT_EQ(screen.text("currentListTitle"), "Spiders");
  EXPECT_EQ(screen.text("multipleChoiceLabel"), "Multiple Choice – Best time: 41");
  EXPECT_EQ(screen.text("wordScrambleLabel"), "Word Scramble – Best time: –");
  EXPECT_EQ(screen.text("poptheballoonsLabel"), "Pop the Balloons – Best time: –");
  // The first button comes again at the end to show that a refused game can be tapped twice
  // without leaving the menu or logging an error.
  for (const char* button : {"fillInTheBlankButton", "multipleChoiceButton", "wordScrambleButton",
                             "fillInTheBlankButton"}) {
    screen.tap(button);
    EXPECT_EQ(screen.sceneName(), "spellingGames");
  }
  EXPECT_EQ(screen.text("fillInTheBlankLabel"), "Not enough words");
  EXPECT_EQ(screen.text("multipleChoiceLabel"), "Not enough words");
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();

  resetState();
  // "owl", "hen" and "Tui" make exactly three usable words, the smallest number that opens a game.
  chooseCustomList("Birds", {"ox", "owl", "hen", "Tui"});
  screen.prefs().setInt("MayabestGameTimesBirds2", 41);
  screen.load("spellingGames");
  screen.tap("multipleChoiceButton");
  EXPECT_EQ(screen.sceneName(), "spellingTest");
  EXPECT_EQ(testOrPractice::gameNumber, 2);
  EXPECT_EQ(gameSelected::bestGameTime, 41);
  // Usable words only decide whether the game opens: "ox" does not count towards the three but is
  // still in the list that is played.
  EXPECT_EQ(spellingTest::currentList.size(), 5u) << "the whole list plays, its last slot empty";
}

TEST_F(SpellingGames, UsableWordsByGame) {
  const std::vector<std::string> record = {"List",          "ox",          "cat", "a b",
                                           "thirteenchars", "twelve chars"};
  // Fill in the blanks leaves out the record's first entry, the list's name, and has no upper
  // limit as low as 13 characters. "ox" falls to the minimum of three.
  EXPECT_EQ(usableGameWords(record, gameSelected::kFillInTheBlanks),
            (std::vector<std::string>{"cat", "a b", "thirteenchars", "twelve chars"}));
  // The grid games keep the name as first entry, so their words start at index 1. Twelve
  // characters still fit and thirteen do not.
  EXPECT_EQ(usableGameWords(record, gameSelected::kWordSearch),
            (std::vector<std::string>{"List", "cat", "a b", "twelve chars"}));
  EXPECT_EQ(usableGameWords(std::vector<std::string>{"List", "été"}, gameSelected::kCrossword),
            (std::vector<std::string>{"List", "été"}));
}

TEST_F(SpellingGames, TheMenuOpensTheGridGamesAndLeadsBack) {
  for (const auto& [button, game] : {std::pair{"wordSearchButton", gameSelected::kWordSearch},
                                     std::pair{"crosswordButton", gameSelected::kCrossword}}) {
    chooseLevel("grade1");
    screen.load("spellingGames");
    screen.tap(button);
    EXPECT_EQ(screen.sceneName(), "spellingTest");
    EXPECT_EQ(testOrPractice::gameNumber, game);
  }
  // The level chosen in the last pass is still the current list, so the back button leads to the
  // provided lists.
  screen.load("spellingGames");
  screen.tap("backButton");
  EXPECT_EQ(screen.sceneName(), "spellingLists");
  EXPECT_FALSE(login::playingAGame);
}

// Each game says what to do above its start button, in its own words: nothing is typed in a word
// search, and the balloons are popped.
TEST_F(SpellingGames, EachGameGivesItsOwnInstructionBeforeItStarts) {
  const std::pair<const char*, const char*> cases[] = {
      {"fillInTheBlankButton", "Type the missing letter"},
      {"wordSearchButton", "Find the word you hear"},
      {"multipleChoiceButton", "Pick the right spelling"},
      {"wordScrambleButton", "Tap the letters in the right order"},
      {"crosswordButton", "Write the words you hear in the crossword"},
      {"poptheballoonsButton", "Pop the balloons with the wrong letters"}};
  for (const auto& [button, instruction] : cases) {
    SCOPED_TRACE(button);
    // The state is static and would otherwise carry over from the game opened in the pass before.
    resetState();
    chooseLevel("grade1");
    screen.load("spellingGames");
    screen.tap(button);
    screen.frames(20);  // a grid game's grid is built behind its panel
    ASSERT_TRUE(screen.shown("startGame"));
    EXPECT_TRUE(screen.shown("instructions"));
    EXPECT_EQ(screen.text("instructions"), instruction);
  }
}

TEST_F(SpellingGames, AListWithoutWordsLeadsBackInsteadOfStartingAGame) {
  enter("custom");
  customSpellingLists::selectedList = "Gone";  // emptied or deleted since the menu let it through
  // The game number is set by hand because the menu, which normally sets it, would refuse a list
  // without words.
  testOrPractice::gameNumber = gameSelected::kWordScramble;
  screen.load("spellingTest");
  EXPECT_TRUE(screen.log().capturedContains(LogLevel::Error, "has no words for the game"));
  EXPECT_TRUE(spellingTest::word.empty());
}

// --- Fill in the blanks --------------------------------------------------------------------------

TEST_F(SpellingGames, FillInTheBlanksPaysForFullMarksAndAgainForAFasterTime) {
  chooseLevel("grade1");
  openGame("fillInTheBlankButton");
  EXPECT_TRUE(screen.shown("wordInput"));
  // The placeholder is the word with an underscore for the blank. Replacing one byte at a letter's
  // index works because these words are plain ASCII.
  EXPECT_EQ(screen.object("wordInput").get<InputField>()->placeholder,
            std::string(spellingTest::word)
                .replace(static_cast<std::size_t>(test().missingLetter), 1, "_"));
  screen.seconds(2);
  fillInRight();
  EXPECT_TRUE(screen.shown("blankwordimage"));
  EXPECT_EQ(screen.text("blankwordtext"), spellingTest::word);
  screen.tap("nextword");
  EXPECT_FALSE(screen.shown("blankwordimage"));
  // The first word was answered by hand above, so playAll counts nine and the one is added back.
  EXPECT_EQ(playAll(2, [&] { fillInRight(); }) + 1, 10);
  // Ten words at 2 seconds each. The 10 coins are 5 for full marks and 5 for the best time.
  EXPECT_EQ(screen.text("testResult"), "New best time: 20");
  EXPECT_EQ(login::coinsCounter, 10);
  EXPECT_EQ(screen.prefs().getInt("Mayacoins"), 10);
  EXPECT_EQ(storedProvided("grade1"), (std::vector<int>{20, 0, 0, 0, 0, 0}));
  EXPECT_EQ(spellingTest::correctWords.size(), 10u);
  // The button depends on whether the results scene can be opened at all, so the test asks the
  // scene instead of expecting a fixed answer.
  EXPECT_EQ(screen.shown("seeResults"), screen.engine().scene()->canOpen("results"));
  EXPECT_TRUE(screen.shown("gamesMenuButton"));

  // Slower: full marks only.
  screen.tap("gamesMenuButton");
  EXPECT_EQ(screen.text("fillInTheBlankLabel"), "Fill in the Blanks – Best time: 20");
  screen.tap("fillInTheBlankButton");
  screen.tap("startGame");
  // Takes 30 seconds against the stored 20: the 5 coins for full marks raise the total to 15 and
  // the stored time stays.
  playAll(3, [&] { fillInRight(); });
  EXPECT_EQ(screen.text("testResult"), "Your score was \n10 out of 10");
  EXPECT_EQ(login::coinsCounter, 15);
  EXPECT_EQ(storedProvided("grade1")[0], 20);
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
}

TEST_F(SpellingGames, FillInTheBlanksJudgesTheFirstLetterOnceAndIgnoresCase) {
  // The blank is never the first or last letter of such words, so it falls on a lower-case n, t or
  // b. Upper-casing it below therefore really changes the case.
  chooseCustomList("Names", {"Anna", "Otto", "Abba"});
  openGame("fillInTheBlankButton");
  // The other case counts as right; the field shows the word as filled.
  std::string upper = missing();
  upper[0] = static_cast<char>(std::toupper(upper[0]));
  screen.type(upper);
  EXPECT_EQ(test().correctCounter, 1);
  EXPECT_FALSE(screen.shown("wordInput"));
  screen.object("wordInput").get<InputField>()->setText("x");  // a change after the judgement
  EXPECT_EQ(test().correctCounter, 1);
  screen.tap("nextword");
  // A pasted text goes into the blank unchanged, and is wrong.
  screen.type("zz");
  EXPECT_EQ(test().correctCounter, 1);
  EXPECT_TRUE(screen.shown("results"));
  EXPECT_NE(screen.text("correctSpelling").find("zz"), std::string::npos);
  screen.tap("nextword");
  screen.type(missing());
  EXPECT_FALSE(screen.shown("nextword")) << "a custom run ends after its last word";
  EXPECT_EQ(screen.text("testResult"), "Your score was \n2 out of 3");
  EXPECT_EQ(login::coinsCounter, 0);
  // The default of -1 tells a missing key from a stored 0: a run with a mistake writes no time at
  // all.
  EXPECT_EQ(screen.prefs().getInt("MayabestGameTimesNames0", -1), -1);
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
}

// --- Multiple choice -----------------------------------------------------------------------------

TEST_F(SpellingGames, MultipleChoicePaysOnlyForAFirstOrFasterAllRightRun) {
  chooseCustomList("Animals", {"cat", "dog", "emu", "yak"});
  openGame("multipleChoiceButton");
  EXPECT_TRUE(screen.shown("multipleChoice"));
  std::set<std::string> shown;
  for (int slot = 0; slot < 4; ++slot) shown.insert(screen.text("choice" + std::to_string(slot)));
  EXPECT_TRUE(shown.contains(spellingTest::word));
  // Four words at 1.5 seconds make the 6 seconds expected below.
  EXPECT_EQ(playAll(1.5, [&] { pickRight(); }), 4);
  EXPECT_EQ(screen.text("testResult"), "New best time: 6");
  EXPECT_EQ(login::coinsCounter, 10);
  EXPECT_EQ(screen.prefs().getInt("MayabestGameTimesAnimals2"), 6);
  EXPECT_EQ(gameSelected::bestGameTime, 6);

  // A wrong pick: that choice goes, the right spelling shows, and the run pays nothing.
  screen.tap("gamesMenuButton");
  screen.tap("multipleChoiceButton");
  screen.tap("startGame");
  // Stepping on by one modulo 4 gives a wrong slot wherever the right one is; from slot 3 it wraps
  // to 0.
  const int wrongSlot = (test().correctAnswerPosition + 1) % 4;
  const std::string wrong = screen.text("choice" + std::to_string(wrongSlot));
  GameObject& wrongButton = screen.object("choice" + std::to_string(wrongSlot));
  screen.tap(wrongButton.name());
  // The judge is called directly because the tapped choice has left the screen.
  test().checkAnswer(wrongButton);  // a second pick of the same word is not judged
  EXPECT_EQ(screen.text("correctSpelling"),
            "You wrote " + wrong + "\nCorrect spelling is \n" + spellingTest::word);
  screen.tap("nextword");
  EXPECT_TRUE(screen.shown("choice" + std::to_string(wrongSlot))) << "every choice shows again";
  // This run is faster than the stored 6 seconds, but with one word wrong its time does not count,
  // so neither the coins nor the best time move.
  playAll(0.5, [&] { pickRight(); });
  EXPECT_EQ(screen.text("testResult"), "Your score was \n3 out of 4");
  EXPECT_EQ(login::coinsCounter, 10);
  EXPECT_EQ(screen.prefs().getInt("MayabestGameTimesAnimals2"), 6);
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
}

// A stored best time no run can make is no best time: the first all-right run beats it, pays the
// best-time coins and keeps its own time.
TEST_F(SpellingGames, AnImpossibleStoredBestTimeIsBeatenByTheFirstRun) {
  for (const int stored : {-5, std::numeric_limits<int>::min(), 0}) {
    SCOPED_TRACE(stored);
    resetState();
    // The stored coins outlive the pass, so they go back to 0 for the expected 10 to mean one
    // payment.
    screen.prefs().setInt("Mayacoins", 0);
    // The number in the name gives each pass a list and a best-time key of its own, for example
    // "Pets-5".
    chooseCustomList("Pets" + std::to_string(stored), {"cat", "dog", "emu", "yak"});
    // Written before openGame, so that the menu already finds the impossible time.
    screen.prefs().setInt("MayabestGameTimes" + customSpellingLists::selectedList + "2", stored);
    openGame("multipleChoiceButton");
    playAll(1.5, [&] { pickRight(); });
    EXPECT_EQ(screen.text("testResult"), "New best time: 6");
    EXPECT_EQ(login::coinsCounter, 10);
    EXPECT_EQ(screen.prefs().getInt("MayabestGameTimes" + customSpellingLists::selectedList + "2"),
              6);
  }
}

// A run won within its first second keeps a best time of 1 second, never the 0 of "none yet",
// so the next such run is no new best and pays nothing more.
TEST_F(SpellingGames, AGameWonWithinASecondKeepsOneSecond) {
  chooseCustomList("Quick", {"cat", "dog", "emu", "yak"});
  openGame("multipleChoiceButton");
  // No time passes between the words, so the measured time would round to 0 and is raised to 1.
  playAll(0, [&] { pickRight(); });
  EXPECT_EQ(screen.text("testResult"), "New best time: 1");
  EXPECT_EQ(screen.prefs().getInt("MayabestGameTimesQuick2"), 1);
  EXPECT_EQ(login::coinsCounter, 10);
  screen.tap("gamesMenuButton");
  EXPECT_EQ(screen.text("multipleChoiceLabel"), "Multiple Choice – Best time: 1");
  screen.tap("multipleChoiceButton");
  screen.tap("startGame");
  // This run also counts as 1 second, which ties with the stored time instead of beating it. On a
  // custom list full marks alone pay nothing, so the coins stay at 10.
  playAll(0, [&] { pickRight(); });
  EXPECT_EQ(screen.text("testResult"), "Your score was \n4 out of 4");
  EXPECT_EQ(login::coinsCounter, 10);
}

// The app is killed after each possible number of the run's last commits: the best time and the
// coins it paid are both kept or neither is.
TEST_F(SpellingGames, AGameCutShortKeepsItsBestTimeAndCoinsTogether) {
  for (int commits = 0; commits <= 3; ++commits) {
    SCOPED_TRACE(std::to_string(commits) + " commits before the kill");
    // Each pass gets an empty store, and the restart makes the app begin from it, so a kept key
    // can only come from this run.
    MemoryPreferenceStore store;
    screen.usePrefs(&store);
    screen.restart("spellingGames");
    chooseLevel("grade1");
    openGame("fillInTheBlankButton");
    int words = 0;
    playAll(1, [&] {
      // Armed just before the tenth answer, the one that ends the run, so the count covers only
      // commits made from then on.
      if (++words == 10) store.loseCommitsAfter(commits);
      fillInRight();
    });
    // Either outcome passes at any count. What fails is a best time without its 10 coins, or coins
    // without the time.
    const bool kept = store.hasKey("MayabestGameTimesgrade1");
    EXPECT_EQ(store.getInt("Mayacoins"), kept ? 10 : 0);
  }
  screen.usePrefs(nullptr);
}

// --- Word scramble -------------------------------------------------------------------------------

TEST_F(SpellingGames, WordScrambleWritesTheTappedLettersAndEndsOnTheTime) {
  // "ball", "egg" and "Bob" repeat a letter, and "ox" is shorter than a usable word yet is still
  // played, as the four correct answers show.
  chooseCustomList("Balls", {"ball", "Bob", "ox", "egg"});
  openGame("wordScrambleButton");
  auto& tiles = *screen.object("wordscrambleLetters").get<populateWordScramble>();
  // There is one tile for each letter, with no extra ones.
  EXPECT_EQ(tiles.newObj.size(), lettersOf(spellingTest::word).size());
  // A tile that is not the next letter sounds wrong and writes nothing.
  const std::string first = lettersOf(spellingTest::word)[0];
  for (GameObject* tile : tiles.newObj)
    if (tile->get<Text>()->text() != first) {
      screen.tap(tile->name());
      break;
    }
  EXPECT_EQ(screen.field("wordInput"), "");
  EXPECT_EQ(tiles.letterCount, 0);
  scrambleRight();
  EXPECT_EQ(screen.field("wordInput"), spellingTest::word);
  EXPECT_EQ(test().correctCounter, 1);
  screen.tap("nextword");
  // One word is already done, so three remain.
  playAll(2, [&] { scrambleRight(); });
  EXPECT_EQ(test().correctCounter, 4);
  EXPECT_EQ(screen.text("testResult"), "New best time: " + std::to_string(test().currentTime));
  EXPECT_EQ(login::coinsCounter, 10);
  EXPECT_EQ(screen.prefs().getInt("MayabestGameTimesBalls3"), test().currentTime);
  EXPECT_FALSE(screen.shown("wordscrambleLetters"));
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
}

TEST_F(SpellingGames, WordScrambleOnALevelPaysFiveForEveryRunAndFiveMoreForABestTime) {
  // Slot 3 is word scramble. Ten words at a second each cannot beat 3 seconds, so the run earns
  // only its 5 coins and the stored 3 stays.
  spellingLists::bestGameTimes = {0, 0, 0, 3, 0, 0};
  screen.arrayPrefs().setIntArray("MayabestGameTimesgrade3", spellingLists::bestGameTimes);
  chooseLevel("grade3");
  openGame("wordScrambleButton");
  playAll(1, [&] { scrambleRight(); });
  EXPECT_EQ(screen.text("testResult"), "Your time was " + std::to_string(test().currentTime));
  EXPECT_GE(test().currentTime, 10);
  EXPECT_EQ(login::coinsCounter, 5);
  EXPECT_EQ(storedProvided("grade3")[3], 3);
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
}

// --- Pop the balloons ----------------------------------------------------------------------------

class PopTheBalloons : public SpellingGames {
 protected:
  std::string letterOf(const GameObject* balloon) { return balloon->get<Text>()->text(); }
  // Frames pass, with every balloon of a wrong letter popped as it appears (when `popWrong`),
  // until the word is judged.
  void untilJudged(bool popWrong) {
    // After the last word there is no next button, so the result panel is the sign that it was
    // judged.
    const auto judged = [&] { return screen.shown("nextword") || screen.shown("testresults"); };
    // Gives up after 1800 frames, 30 seconds at 60 frames a second, so a balloon that never
    // arrives fails the test instead of hanging it.
    for (int frame = 0; frame < 60 * 30 && !judged(); ++frame) {
      // Walks a copy of the sky, because popping a balloon may change the list being walked.
      if (popWrong)
        for (GameObject* balloon : std::vector<GameObject*>(test().balloons.inSky()))
          if (letterOf(balloon) != missing()) test().popTheBalloon(*balloon);
      screen.frames(1);
    }
    ASSERT_TRUE(judged()) << "no balloon reached the target";
  }
};

TEST_F(PopTheBalloons, PoppingTheWrongLettersLetsTheMissingOneWinEveryWord) {
  chooseLevel("grade1");
  openGame("poptheballoonsButton");
  EXPECT_TRUE(screen.shown("poptheballoons"));
  EXPECT_EQ(screen.text("poptheballoonstext"), "Pop all the wrong letters!");
  EXPECT_FALSE(screen.shown("avatarButton"));
  EXPECT_EQ(screen.field("wordInput"), screen.object("wordInput").get<InputField>()->text());
  // The blanked word is the field's text here, not its placeholder as in fill in the blanks.
  EXPECT_NE(screen.field("wordInput").find('_'), std::string::npos);
  for (int word = 0; word < 10; ++word) {
    // With the wrong letters gone, only a balloon with the missing letter can reach the target, so
    // every word is won.
    untilJudged(true);
    EXPECT_EQ(test().correctCounter, word + 1);
    EXPECT_TRUE(test().balloons.inSky().empty());
    if (word < 9) screen.tap("nextword");
  }
  EXPECT_EQ(screen.text("testResult"), "New best time: " + std::to_string(test().currentTime));
  EXPECT_EQ(login::coinsCounter, 10);
  EXPECT_EQ(storedProvided("grade1")[5], test().currentTime);
  EXPECT_EQ(spellingTest::correctWords.size(), 10u);
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
}

TEST_F(PopTheBalloons, TheFirstBalloonDecidesAndTheSkyIsEmptyUntilTheNextWord) {
  chooseCustomList("Pets", {"cat", "dog", "hen"});
  openGame("poptheballoonsButton");
  // Nothing popped: the first balloon up decides, right or wrong.
  untilJudged(false);
  // Which letter arrives first is left to the draw, so the checks follow the outcome.
  const bool right = test().correctCounter == 1;
  EXPECT_EQ(screen.shown("results"), !right);
  if (!right) {
    // There is no "You wrote" line as in multiple choice, only the spelling.
    EXPECT_EQ(screen.text("correctSpelling"), "Correct spelling is \n" + spellingTest::word);
  }
  screen.frames(1);
  EXPECT_EQ(screen.object("poptheballoons").findAllWithTag("clone").size(), 1u)
      << "only the template is left";
  // During play 1.3 seconds are enough for two balloons, as used below, so an empty sky after 2
  // shows that none are being sent up.
  screen.seconds(2);
  EXPECT_TRUE(test().balloons.inSky().empty()) << "no balloon rises while the next word waits";

  // Two balloons at once, and one arriving after the answer, count once.
  screen.tap("nextword");
  screen.seconds(1.3);
  ASSERT_GE(test().balloons.inSky().size(), 2u);
  GameObject* first = test().balloons.inSky()[0];
  GameObject* second = test().balloons.inSky()[1];
  const int counted = test().correctCounter;
  test().checkBalloonLetter(*first);
  test().checkBalloonLetter(*second);
  test().checkBalloonLetter(*first);
  // Only the first balloon may count. If it is wrong and the second is right, the counter still
  // must not move.
  EXPECT_EQ(test().correctCounter - counted, letterOf(first) == missing() ? 1 : 0);
  screen.tap("nextword");
  untilJudged(true);
  EXPECT_EQ(screen.text("testResult").rfind("Your time was ", 0), 0u);
  EXPECT_EQ(login::coinsCounter, test().correctCounter == 3 ? 10 : 0);
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
}

TEST_F(PopTheBalloons, SpawnedLettersAreTheMissingOneAboutSevenTimesInTwentySix) {
  // In a two-letter word the last letter is the blank, so the missing letter is "b" throughout.
  chooseLevel("grade1", {{"ab"}, {"ab"}});
  openGame("poptheballoonsButton");
  int balloons = 0, missingOnes = 0;
  // Two minutes at 60 frames a second. Each balloon is popped as soon as it is seen, even a "b",
  // so no word is judged and the same blank stays.
  for (int frame = 0; frame < 60 * 120; ++frame) {
    for (GameObject* balloon : std::vector<GameObject*>(test().balloons.inSky())) {
      ++balloons;
      const std::string letter = letterOf(balloon);
      if (letter == "b") ++missingOnes;
      // The 19 letters from h to z keep their own share of the 26, and the remaining 7 shares go
      // to the missing letter.
      EXPECT_TRUE(letter == "b" || (letter >= "h" && letter <= "z")) << letter;
      test().popTheBalloon(*balloon);
    }
    screen.frames(1);
  }
  // The share below needs a fair number of balloons: at 150 its standard deviation is about 0.036,
  // half the tolerance of 0.07.
  EXPECT_GT(balloons, 150);
  EXPECT_NEAR(static_cast<double>(missingOnes) / balloons, 7.0 / 26, 0.07);
}

// The target hands each balloon to the judge of the screen it is on: on any screen but the
// spelling test, the maths screen's.
class mathsJudgeSpy final : public Behaviour {
 public:
  mathsJudgeSpy() {
    // Registered under the handler name the target calls, so the spy receives what the real judge
    // would. std::get throws if the argument is not a game object.
    registerHandler("checkBalloonLetter", [](const HandlerArgument& balloon) {
      judged.push_back(std::get<GameObject*>(balloon)->name());
    });
  }
  // Static because the scene creates the spy and the test holds no instance. It keeps its content
  // between scenes, so the test clears it first.
  static inline std::vector<std::string> judged;
};

TEST(BalloonTarget, OnAnotherScreenTheMathsJudgeTakesTheBalloon) {
  ScreenFixture screen;
  // Puts the spy under the maths screen's behaviour name. This must come before the load, which
  // builds the scene's behaviours by name.
  screen.registry().add<mathsJudgeSpy>("tablesTester");
  screen.addLayoutFolder(std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/scenes");
  mathsJudgeSpy::judged.clear();
  screen.load("balloonRelay");
  screen.seconds(2);
  // Comparing the whole vector also catches a balloon that is handed over twice.
  EXPECT_EQ(mathsJudgeSpy::judged, std::vector<std::string>{"balloon"});
  EXPECT_TRUE(screen.errors().empty());
}

}  // namespace
}  // namespace quillby

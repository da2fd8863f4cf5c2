/*
 * Plays the word search and the crossword through a simulated screen, then checks the draw of grid
 * words without a screen. The fixture puts the child, grade, list and game number into state that
 * lives outside the scene, loads the scene, and waits for the start button to replace the building
 * notice. The tests read the placed words back from the running game, act on their tiles with
 * taps, drags and keys, and compare the outcome with that outside state, the visible objects and
 * the saved values. The crossword fixture inherits this setup and adds choosing and typing a word.
 */
#include <gtest/gtest.h>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Text.hpp"
#include "platform/text/CaseMapping.hpp"
#include "platform/text/Letters.hpp"
#include "spelling/WordDraws.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// Thirteen entries, of which "strawberries" with 12 letters alone exceeds seven. The small grid
// therefore still has twelve candidates for its ten places, while the large grid can use them all.
const ParsedLevel kLevel = {{"apple", "An apple a day."},
                            {"banana", "A yellow banana."},
                            {"cherry", "A red cherry."},
                            {"grape", "A green grape."},
                            {"lemon", "A sour lemon."},
                            {"melon", "A big melon."},
                            {"orange", "An orange."},
                            {"peach", "A soft peach."},
                            {"plum", "A purple plum."},
                            {"pear", "A ripe pear."},
                            {"mango", "A sweet mango."},
                            {"kiwi", "A hairy kiwi."},
                            {"strawberries", "Red strawberries."}};

class SpellingTestWordGrid : public ::testing::Test {
 protected:
  // Looks the behaviour up in the current scene on every call, and the cast and dereference are
  // unchecked, so a scene must have been loaded first.
  spellingTest& test() {
    return *static_cast<spellingTest*>(screen.engine().scene()->behaviourOfType("spellingTest"));
  }
  // Opens game `game` on a provided level and waits for the grid to be built.
  void openGame(int game, const std::string& grade = "grade3", ParsedLevel level = kLevel) {
    // All of these choices must be in place before the load below, because the word list is
    // already drawn when the load returns.
    login::selectedChild = "Maya";
    login::localeVal = "en_US";
    login::languageSet = "English";
    login::playingAGame = true;
    choice::testSelected = "provided";
    testOrPractice::gameNumber = game;
    gameSelected::preschoolSelected = grade == "preschool";
    gameSelected::grade1Selected = grade == "grade1";
    spellingLists::grade = grade;
    spellingLists::currentProvidedSpellingList = std::move(level);
    // The grade is appended as it stands, so "grade3" gives "correctProvidedWordsgrade3";
    // preschool needs its own branch for the capital P.
    spellingLists::currentCorrectProvidedWordsString =
        grade == "preschool" ? "correctProvidedWordsPreschool" : "correctProvidedWords" + grade;
    screen.load("spellingTest");
    EXPECT_TRUE(screen.shown("creatingCrossword"));
    EXPECT_FALSE(screen.shown("startGame"));
    // Stops at the first frame that shows the button and gives up after 30. The assertion that
    // follows returns from this helper alone, not from the calling test.
    for (int i = 0; i < 30 && !screen.shown("startGame"); ++i) screen.frames(1);
    ASSERT_TRUE(screen.shown("startGame"));
    EXPECT_FALSE(screen.shown("creatingCrossword"));
  }
  // Relies on the grade flags set by openGame: both young grades share the small grid, and the
  // others use the large one.
  std::string grid() const {
    return gameSelected::grade1Selected || gameSelected::preschoolSelected ? "wordSearchPreschool"
                                                                           : "wordSearch";
  }
  std::string tile(GridPos pos) const {
    return "Canvas/wordGrid/" + grid() + "/tile" + tileTag(pos);
  }
  // Drags from one tile to another slowly enough that the pointer touches every tile between.
  void dragAcross(GridPos from, GridPos to) {
    // The larger of the two distances counts the steps of a straight or diagonal line. From (2,3)
    // to (2,7) that is 4 steps over 5 tiles, so the drag is given 8 * 5 = 40.
    const int tiles = std::max(std::abs(to.row - from.row), std::abs(to.column - from.column));
    screen.drag(tile(from), tile(to), 8 * (tiles + 1));
  }
  // Returns a copy, so a test can keep the word after wordCount has moved on. Call it while a word
  // is still being asked, since wordCount is used as the index unchecked.
  PlacedWord asked() { return test().gridWords()[static_cast<std::size_t>(test().wordCount)]; }

  ScreenFixture screen;
};

TEST_F(SpellingTestWordGrid, EveryWordOfTheWordSearchIsFoundByDraggingAcrossItsLetters) {
  openGame(1);
  const auto placed = test().gridWords();
  ASSERT_FALSE(placed.empty());
  EXPECT_EQ(spellingTest::wordSearchWordsCounter, static_cast<int>(placed.size()));
  EXPECT_TRUE(test().gameStarted) << "a whole grid starts the clock";
  screen.tap("startGame");
  EXPECT_TRUE(screen.shown("wordSearch"));
  EXPECT_TRUE(screen.shown("exitWordSearch"));
  EXPECT_FALSE(screen.shown("backButton"));
  for (int row = 1; row <= 14; ++row)
    for (int column = 1; column <= 14; ++column)
      EXPECT_NE(screen.text(tile({row, column})), "?") << "filler letters fill every tile";
  std::vector<std::string> found;
  screen.frames(90);
  for (std::size_t k = 0; k < placed.size(); ++k) {
    // Each correct drag must advance the game by exactly one word; stopping here keeps a missed
    // drag from causing misleading failures in later rounds.
    ASSERT_EQ(test().wordCount, static_cast<int>(k));
    const PlacedWord word = asked();
    // The order on the grid need not be the order of the list, so the word is reached through
    // wordIndex and not through k.
    EXPECT_EQ(spellingTest::word, spellingTest::currentList[word.wordIndex]);
    for (std::size_t i = 0; i < word.tiles.size(); ++i)
      EXPECT_EQ(screen.text(tile(word.tiles[i])), lettersOf(spellingTest::word)[i]);
    found.push_back(spellingTest::word);
    dragAcross(word.tiles.front(), word.tiles.back());
  }
  EXPECT_EQ(spellingTest::correctWords, found);
  EXPECT_TRUE(screen.shown("gamesMenuButton"));
  EXPECT_TRUE(screen.shown("testresults"));
  EXPECT_FALSE(screen.shown("wordSearch"));
  EXPECT_NE(screen.text("testResult").find("New best time: "), std::string::npos);
  EXPECT_EQ(screen.prefs().getInt("Mayacoins"), 5);
  // Best times are kept per child and grade in an array indexed by game number: 1 here, 4 for the
  // crossword.
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesgrade3")[1], test().currentTime);
  EXPECT_EQ(screen.errors(), std::vector<std::string>{});
}

TEST_F(SpellingTestWordGrid, AWrongLineIsUndoneAndTheWordAskedAgain) {
  openGame(1);
  screen.tap("startGame");
  const PlacedWord word = asked();
  // From the last letter to the first, then one tile short.
  dragAcross(word.tiles.back(), word.tiles.front());
  // size() - 2 is the last tile but one: for "plum", with 4 tiles, the drag ends on index 2 and
  // covers only "plu".
  dragAcross(word.tiles.front(), word.tiles[word.tiles.size() - 2]);
  // Neither line may advance the game, count as correct or leave tiles selected, or the next
  // attempt would start with leftovers.
  EXPECT_EQ(test().wordCount, 0);
  EXPECT_TRUE(spellingTest::correctWords.empty());
  EXPECT_TRUE(spellingTest::arrayOfcorrectButtonsSoFar.empty());
  // A press that was never dragged is not judged.
  screen.tap(tile(word.tiles.front()));
  EXPECT_EQ(test().wordCount, 0);
}

TEST_F(SpellingTestWordGrid, TheSmallGridTakesWordsOfAtMostSevenLettersAndAllOfThemAreLaid) {
  openGame(1, "grade1");
  EXPECT_EQ(spellingTest::wordsearchwidth, 7);
  EXPECT_EQ(spellingTest::wordsearchheight, 6);
  // Seven letters is also the grid's width, so the longest word allowed just fills a row.
  for (const std::string& word : spellingTest::currentList)
    EXPECT_LE(lettersOf(word).size(), 7u) << word;
  EXPECT_FALSE(contains(spellingTest::currentList, "strawberries"));
  screen.tap("startGame");
  EXPECT_TRUE(screen.shown("wordSearchPreschool"));
  EXPECT_TRUE(screen.shown("wordSearchplaySentenceButton"));
  const PlacedWord word = asked();
  dragAcross(word.tiles.front(), word.tiles.back());
  EXPECT_EQ(spellingTest::correctWords.size(), 1u);
}

TEST_F(SpellingTestWordGrid, ThePreschoolWordSearchShowsTheWordsPictureInsteadOfItsSentence) {
  openGame(1, "preschool");
  screen.tap("startGame");
  EXPECT_TRUE(screen.shown("wordSearchImage"));
  EXPECT_FALSE(screen.shown("wordSearchplaySentenceButton"));
  EXPECT_TRUE(screen.shown("wordSearchPreschool"));
}

TEST_F(SpellingTestWordGrid, ACustomListPlaysUpToTenOfItsWordsOfThreeToTwelveLetters) {
  // Built on the screen's own preferences and data folder so that the scene finds the list saved
  // here.
  CustomListStore store(screen.prefs(), screen.log(), screen.dataFolder());
  // "at" has 2 letters and "thirteenchars" has 13, so both fall outside the range. Eleven words
  // remain for ten places, which tests the upper limit as well.
  std::vector<std::string> words{"at",      "thirteenchars", "rabbit", "window", "yellow",
                                 "sister",  "animal",        "basket", "garden", "pencil",
                                 "kitchen", "orange",        "purple"};
  ASSERT_EQ(store.createList("Maya", "Mine", words, CustomListStore::Origin::Typed),
            CustomListStore::Result::Done);
  login::selectedChild = "Maya";
  login::playingAGame = true;
  choice::testSelected = "custom";
  customSpellingLists::selectedList = "Mine";
  testOrPractice::gameNumber = 1;
  screen.load("spellingTest");
  EXPECT_EQ(spellingTest::currentList.size(), 10u);
  for (const std::string& word : spellingTest::currentList) {
    EXPECT_NE(word, "at");
    EXPECT_NE(word, "thirteenchars");
  }
  screen.frames(30);
  ASSERT_TRUE(screen.shown("startGame"));
  EXPECT_EQ(spellingTest::wordsearchwidth, 14) << "custom lists play on the large grid";
}

TEST_F(SpellingTestWordGrid, SkippingAWordMeansNoBestTimeAndSkippingTheLastEndsWithoutATime) {
  openGame(1);
  screen.tap("startGame");
  const std::size_t words = test().gridWords().size();
  screen.tap("skipWordButton");
  EXPECT_TRUE(test().wordHasBeenSkipped);
  // Starts at 1 because the first word was skipped and stops before the last one. With 10 words it
  // finds 8, matching words - 2 below. Both asked() calls are evaluated before the drag starts, so
  // they name the same word.
  for (std::size_t k = 1; k + 1 < words; ++k)
    dragAcross(asked().tiles.front(), asked().tiles.back());
  screen.tap("skipWordButton");
  EXPECT_TRUE(screen.shown("gamesMenuButton"));
  EXPECT_FALSE(screen.shown("testresults"));
  EXPECT_EQ(spellingTest::correctWords.size(), words - 2);
  EXPECT_EQ(screen.prefs().getInt("Mayacoins"), 0);
}

TEST_F(SpellingTestWordGrid, TheHintTurnsTheFirstLetterRed) {
  openGame(1);
  screen.tap("startGame");
  screen.tap("showHintButton");
  const Colour letters = screen.object(tile(asked().tiles.front())).get<Text>()->colour;
  // Full red without green rules out both white and black letters.
  EXPECT_EQ(letters.r, 1);
  EXPECT_EQ(letters.g, 0);
}

// --- Crossword -----------------------------------------------------------------------------------

class SpellingTestCrossword : public SpellingTestWordGrid {
 protected:
  // Chooses word k by tapping its first cell (and the chooser when two words start there).
  void choose(std::size_t k) {
    const PlacedWord word = test().gridWords()[k];
    screen.tap(tile(word.tiles.front()));
    // A tile can begin both an across and a down word; the tap alone is then ambiguous, and the
    // word's direction picks the button.
    if (screen.shown("acrossOrDown")) screen.tap(word.down ? "downButton" : "acrossButton");
    ASSERT_EQ(test().crosswordindex, static_cast<int>(k));
  }
  // Types the word letter by letter, its first letter in capitals (case does not count).
  void typeWord(const std::string& text) {
    // "plum" is sent as "P", "l", "u", "m", one key at a time. The text must not be empty, as
    // front() is used unchecked.
    auto letters = lettersOf(text);
    letters.front() = toUpperText(letters.front());
    for (const std::string& letter : letters) screen.type(letter);
  }
};

TEST_F(SpellingTestCrossword, EveryWordTypedCompletesTheCrosswordForTenCoins) {
  openGame(4);
  const auto placed = test().gridWords();
  ASSERT_FALSE(placed.empty());
  screen.tap("startGame");
  EXPECT_TRUE(screen.shown("crosswordInfo"));
  EXPECT_EQ(screen.text("crosswordInfo"), "Tap the first box of a word to hear the clue");
  // Cells of no word are blank; letters are hidden white on white.
  for (int row = 1; row <= 14; ++row) {
    // The loop variable serves as the row here and as the column in the next check, so one pass
    // covers both outer edges.
    EXPECT_EQ(screen.text(tile({row, 14})), "") << "row and column 14 stay empty";
    EXPECT_EQ(screen.text(tile({14, row})), "");
  }
  screen.frames(60);
  for (std::size_t k = 0; k < placed.size(); ++k) {
    choose(k);
    EXPECT_EQ(spellingTest::word, spellingTest::crossWordWords[k]);
    typeWord(spellingTest::word);
    // The counter is the position within the chosen word, so it starts again for each word. Cells
    // already filled by a crossing word are typed again and count too.
    EXPECT_EQ(spellingTest::crosswordCounter,
              static_cast<int>(lettersOf(spellingTest::word).size()));
  }
  EXPECT_TRUE(screen.shown("gamesMenuButton"));
  EXPECT_TRUE(screen.shown("testresults"));
  EXPECT_EQ(screen.prefs().getInt("Mayacoins"), 10) << "5 for finishing, 5 for a first best time";
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesgrade3")[4], test().currentTime);
  EXPECT_EQ(spellingTest::wordSearchWordsCounter, static_cast<int>(placed.size()));
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(SpellingTestCrossword, AWrongKeyKeepsTheCursorAndBackspaceStepsBack) {
  openGame(4);
  screen.tap("startGame");
  screen.type("a");  // no word chosen yet: nothing happens
  EXPECT_EQ(spellingTest::crosswordCounter, 0);
  choose(0);
  const auto letters = lettersOf(spellingTest::word);
  screen.tap("backspaceButton");  // on the first cell: nothing
  EXPECT_EQ(spellingTest::crosswordCounter, 0);
  // Picks a key that is certain to be wrong: "q", or "z" when the word itself begins with "q".
  screen.type(letters[0] == "q" ? "z" : "q");
  EXPECT_EQ(spellingTest::crosswordCounter, 0);
  screen.type(letters[0]);
  screen.type(letters[1]);
  EXPECT_EQ(spellingTest::crosswordCounter, 2);
  screen.tap("backspaceButton");
  EXPECT_EQ(spellingTest::crosswordCounter, 1);
  // After two letters and one step back the counter is 1, which is the index of the second cell,
  // where the cursor must now be.
  const GridPos cursor = test().gridWords()[0].tiles[1];
  const Colour picture = screen.object(tile(cursor)).get<Image>()->colour;
  EXPECT_EQ(picture.r, 1);
  EXPECT_EQ(picture.g, 0);
  EXPECT_EQ(picture.b, 1) << "the cursor is magenta";
}

TEST_F(SpellingTestCrossword, TheDefinitionIsTheClueOnlyOnceAWordIsChosen) {
  openGame(4);
  screen.tap("startGame");
  // Set after loading because the crossword's words are known only then, and cleared at the end so
  // that later tests do not inherit the clue.
  login::definitionWords = {{spellingTest::crossWordWords[0], "a clue"}};
  // Called once before and once after a word is chosen, so the two notice colours can be compared.
  test().getDefinition();
  const Colour asking = screen.object("crosswordInfo").get<Text>()->colour;
  choose(0);
  test().getDefinition();
  const Colour chosen = screen.object("crosswordInfo").get<Text>()->colour;
  EXPECT_NE(asking.r, chosen.r) << "the notice stands out until a word is chosen";
  // Speech is checked through the log, where the spoken text appears as an Info entry.
  EXPECT_TRUE(screen.log().capturedContains(LogLevel::Info, "Speech: a clue"));
  login::definitionWords.clear();
}

TEST(GridEntriesDraw, TenDifferentWordsWithinTheGridsLetterLimit) {
  // A fixed seed repeats the same draws on every run.
  Random random(3);
  const ParsedLevel level = kLevel;
  // The limits match the two grids. Seven leaves 12 of the 13 entries and twelve leaves all 13, so
  // ten different words can be drawn either way.
  for (const std::size_t most : {7u, 12u}) {
    const auto drawn = drawGridEntries(level, random, most);
    std::vector<std::string> words;
    for (const std::size_t index : drawn) {
      const std::string& word = wordOf(level[index]);
      EXPECT_FALSE(contains(words, word));
      EXPECT_LE(lettersOf(word).size(), most);
      words.push_back(word);
    }
    EXPECT_EQ(words.size(), 10u);
  }
  // With too few usable words the draw returns fewer than ten: "a" is too short and "strawberries"
  // too long for 7, which leaves "cat".
  EXPECT_EQ(drawGridEntries({{"a"}, {"strawberries"}, {"cat"}}, random, 7).size(), 1u);
}

}  // namespace
}  // namespace quillby

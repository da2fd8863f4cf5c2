// Every screen in every language at two window sizes: no shown text spills out of its rect or is
// cut inside a word, no two texts are drawn over each other, and every shown button, field and
// slider can be pressed at its centre. The texts are fitted by the same layout and measured with
// the same fonts as the desktop draws them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/ChallengePost.hpp"
#include "core/OutwardLinks.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "maths/populateNumberScramble.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "platform/desktop/SdlFonts.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/TextLayout.hpp"
#include "platform/text/Letters.hpp"
#include "platform/text/NumberWords.hpp"
#include "spelling/gameSelected.hpp"
#include "support/LayoutCheck.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// One step of the road through the app: "tap NAME", "tap the first shown" of names apart by
// spaces (the delete picker's buttons take the children's names), "type TEXT", "enter", "frames N",
// "give coins N", "spell wrong to the end" (answers every word of the test wrong), "fill in wrong
// to the end" (the same in fill in the blanks, one letter a word), "make custom lists" (two lists
// for the child, the screen opened again), "make a list" ("NAME|WORD") and "delete a list NAME" (in
// the store only), "answer the gate" (a grown-up answers the parental gate), "clear FIELD" (empties
// a field), "open a sample list" (the sample-lists web view opens a list's
// picture), "results board" (the results screen on a challenge board or a table's best times, with
// long names or none, or back to the provided levels), "scramble a long answer N" (number
// scramble's tiles of N in words, tapped in order), or "check WHAT" (checks the screen as it
// stands).
struct Step {
  // Matched by its whole text in ScreensFit::run, so "tap" and "tap the first shown" never trigger
  // each other. A new verb needs a branch of its own there, since a step that matches none does
  // nothing.
  std::string verb;
  // Read according to the verb: an object's name, text to type, a count or a label for failure
  // messages. Verbs that take a count pass it to std::stoi, which throws when the text has no
  // number at its start.
  std::string argument;
};

// `piece` repeated to `characters` characters at least: a long name typed or posted elsewhere.
std::string longText(const std::string& piece, std::size_t characters) {
  // `piece` needs at least one letter, because the loop advances by the letters in it and would
  // not end on a step of zero.
  std::string text;
  // Whole copies are added, so the result can run past the length asked for. "Wörter der Woche "
  // has 17 letters: for 300, 17 copies give 289 and an eighteenth makes 306. The count is in
  // letters, so the two-byte "ö" counts once.
  for (std::size_t count = 0; count < characters; count += lettersOf(piece).size()) text += piece;
  return text;
}

// From a first start to every screen and the panels a tap opens. `flag` is the language's own
// flag on the profile screen.
std::vector<Step> roadThroughTheApp(const std::string& flag) {
  // Each step starts from the screen and the data the steps before it left, so the order matters.
  // The 500 coins, for instance, come after the checks of the "too few coins" alerts and before
  // the pet store. Moving or removing a step can make a later tap miss its control.
  return {
      {"check", "onboarding page 1"},
      {"tap", "nextPageButton"},
      {"check", "onboarding page 2"},
      {"tap", "nextPageButton"},
      {"check", "onboarding page 3"},
      {"tap", "nextPageButton"},
      {"check", "onboarding page 4"},
      {"tap", "nextPageButton"},
      {"check", "onboarding page 5"},
      {"tap", "nextPageButton"},
      {"check", "profiles, none yet"},
      {"type", "Alexandrinaaa"},
      {"enter", ""},
      {"check", "character lobby"},
      {"tap", "character3"},
      {"check", "hub"},
      {"tap", "ratefeedbackButton"},
      {"check", "hub, parental gate"},
      {"tap", "gateClose"},
      {"tap", "wordsButton"},
      {"check", "hub, words from parents"},
      {"tap", "wordsClose"},
      {"tap", "backButton"},
      {"check", "profiles, one child"},
      {"tap", "addUserButton"},
      {"check", "profiles, adding a child"},
      {"tap", "name2Input"},
      {"type", "Maya"},
      {"enter", ""},
      {"tap", "character0"},
      {"tap", "backButton"},
      {"tap", "currentLanguageButton"},
      {"check", "profiles, languages"},
      {"tap", flag},
      {"check", "profiles, keyboard tip"},
      {"tap", "closeKeyboardAlertButton"},
      {"check", "profiles, the language confirmed"},
      {"tap", "deleteUserButton"},
      {"check", "profiles, parental gate"},
      {"answer the gate", ""},
      {"check", "profiles, delete picker"},
      {"tap the first shown", "userButton2 Maya"},
      {"check", "profiles, delete warning"},
      {"tap", "cancelDeleteButton"},
      {"tap", "closeAlertButton"},
      {"tap", "name1Button"},
      {"tap", "avatarStoreButton"},
      {"check", "avatar store, too few coins"},
      {"tap", "coinsAlertClose"},
      {"check", "avatar store"},
      {"tap", "petButton"},
      {"check", "avatar store, too few coins for a pet"},
      {"tap", "coinsAlertClose"},
      {"tap", "backButton"},
      {"give coins", "500"},
      {"tap", "avatarStoreButton"},
      {"tap", "petButton"},
      {"check", "pet store"},
      {"tap", "exitButton"},
      {"tap", "backButton"},
      {"tap", "backButton"},
      {"next day", ""},
      {"tap", "name1Button"},
      {"frames", "90"},
      {"check", "hub, the streak"},
      {"tap", "closeReturnAlertButton"},
      {"tap", "mathsButton"},
      {"check", "tables menu"},
      {"tap", "basicButton"},
      {"check", "tables"},
      {"tap", "three"},
      {"check", "tables test, test or practice"},
      {"tap", "testMeButton"},
      {"check", "tables test, before the start"},
      {"tap", "startButton"},
      {"check", "tables test, a question"},
      {"tap", "key1"},
      {"tap", "submitKey"},
      {"check", "tables test, an answer"},
      {"tap", "backButton"},
      {"tap", "three"},
      {"tap", "playAGameButton"},
      {"check", "maths games"},
      {"tap", "wordScrambleButton"},
      {"tap", "startGameButton"},
      {"check", "number scramble"},
      {"scramble a long answer", "1925"},
      {"check", "number scramble, a long answer built"},
      {"tap", "backButton"},
      {"tap", "three"},
      {"tap", "playAGameButton"},
      {"tap", "multipleChoiceButton"},
      {"tap", "startGameButton"},
      {"check", "multiple choice"},
      {"tap", "backButton"},
      {"tap", "three"},
      {"tap", "playAGameButton"},
      {"tap", "poptheballoonsButton"},
      {"tap", "startGameButton"},
      {"check", "maths balloons, a question"},
      {"frames until shown", "resultImage"},
      {"check", "maths balloons, a question judged"},
      {"tap", "backButton"},
      {"tap", "three"},
      {"tap", "playAGameButton"},
      {"tap", "wordSearchButton"},
      {"frames", "20"},
      {"tap", "gridStartButton"},
      {"check", "word search"},
      {"tap", "backButton"},
      {"tap", "three"},
      {"tap", "playAGameButton"},
      {"tap", "crosswordButton"},
      {"frames", "20"},
      {"tap", "gridStartButton"},
      {"check", "maths crossword"},
      {"tap", "backButton"},
      {"tap", "backButton"},
      {"tap", "backButton"},
      {"tap", "customListsButton"},
      {"check", "custom lists, none yet"},
      {"make custom lists", ""},
      {"check", "custom lists"},
      {"tap", "Canvas/listView/content/row1/menuButton"},
      {"tap", "Canvas/listView/content/row2/menuButton"},
      {"check", "custom lists, a list's options"},
      {"tap", "Canvas/listView/content/row1/options/copyButton"},
      {"check", "custom lists, copy to another child"},
      {"tap", "userButton2"},
      {"check", "custom lists, the list copied"},
      {"tap", "alertButton2"},
      {"tap", "Canvas/listView/content/row1/options/deleteButton"},
      {"check", "custom lists, parental gate"},
      {"answer the gate", ""},
      {"check", "custom lists, delete warning"},
      {"tap", "keepButton"},
      {"tap", "emailButton"},
      {"answer the gate", ""},
      {"check", "custom lists, share alert"},
      {"tap", "alertButton2"},
      {"tap", "addSampleListButton"},
      {"check", "sample lists, parental gate"},
      {"answer the gate", ""},
      {"check", "sample lists, the site"},
      {"tap", "takescreenshotbutton"},
      {"check", "sample lists, no page yet"},
      {"open a sample list", ""},
      {"check", "sample lists, offline"},
      {"tap", "cancelButton"},
      {"make a list", "Wörter der Wo|chebutter"},
      {"tap", "addListButton"},
      {"check", "new list, the choices"},
      {"tap", "manualButton"},
      {"check", "new list, its name"},
      {"type", longText("Wörter der Woche ", 300)},
      {"check", "new list, a long name typed"},
      {"clear", "wordInput"},
      {"type", "Wörter der Woche"},
      {"enter", ""},
      {"check", "new list, the first word"},
      {"type", "butterfly"},
      {"enter", ""},
      {"check", "new list, a word to record"},
      {"tap", "recordWordButton"},
      {"frames", "70"},
      {"check", "new list, recording the word"},
      {"tap", "stopWordButton"},
      {"check", "new list, the sentence to record"},
      {"tap", "recordSentenceButton"},
      {"tap", "stopSentenceButton"},
      {"check", "new list, the next word"},
      {"type", "butterfly"},
      {"enter", ""},
      {"check", "new list, a word already added"},
      {"tap", "closeAlertButton"},
      {"type", "butter"},
      {"enter", ""},
      {"check", "new list, a word whose recordings another list has"},
      {"tap", "closeAlertButton"},
      {"clear", "wordInput"},
      {"delete a list", "Wörter der Wo"},
      {"type", "elephant"},
      {"enter", ""},
      {"tap", "skipButton"},
      {"check", "custom lists, the new list"},
      {"tap", "Canvas/listView/content/row3/menuButton"},
      {"tap", "Canvas/listView/content/row3/options/editButton"},
      {"tap", "alertButton1"},
      {"check", "list editor"},
      {"tap", "Canvas/scrollView/content/resultCell1/editButton"},
      {"check", "list editor, correcting a word"},
      {"tap", "canceleditbutton"},
      {"tap", "Canvas/scrollView/content/resultCell2/sentenceButton"},
      {"check", "list editor, recording a sentence"},
      {"tap", "cancelSentenceButton"},
      {"tap", "scrap"},
      {"check", "list editor, parental gate"},
      {"answer the gate", ""},
      {"check", "list editor, the delete warning"},
      {"tap", "alertNoButton"},
      {"tap", "Canvas/scrollView/content/resultCell1/deleteButton"},
      {"tap", "Canvas/scrollView/content/resultCell1/deleteButton"},
      {"answer the gate", ""},
      {"check", "list editor, deleting the last word"},
      {"tap", "alertNoButton"},
      {"tap", "backButton"},
      {"tap", "backButton"},
      {"tap", "providedListsButton"},
      {"check", "levels"},
      {"tap", "preschoolButton"},
      {"check", "test or practice"},
      {"tap", "wordsButton"},
      {"check", "test or practice, words from parents"},
      {"tap", "closeWordsButton"},
      {"tap", "testButton"},
      {"check", "spelling test, before the start"},
      {"tap", "startTest"},
      {"check", "spelling test, a picture word"},
      {"tap", "keyboardInfoButton"},
      {"check", "spelling test, keyboard help"},
      {"tap", "closeKeyboardInfo"},
      {"type", "zzz"},
      {"enter", ""},
      {"check", "spelling test, a wrong answer"},
      {"spell wrong to the end", ""},
      {"check", "spelling test, the score"},
      {"tap", "seeResults"},
      {"check", "results, a provided test"},
      {"tap", "printButton"},
      {"check", "results, parental gate"},
      {"tap", "gateClose"},
      {"tap", "printButton"},
      {"answer the gate", ""},
      {"check", "results, the share question"},
      {"tap", "alertButton2"},
      {"results board", "challenge"},
      {"check", "results, today's challenge players"},
      {"tap", "yesterdaysResults"},
      {"check", "results, yesterday's challenge players"},
      {"results board", "best times"},
      {"check", "results, a table's best times"},
      {"results board", "no best times"},
      {"check", "results, a table without best times"},
      {"results board", "provided"},
      {"tap", "grade3Button"},
      {"tap", "testButton"},
      {"tap", "startTest"},
      {"check", "spelling test, a word without a picture"},
      {"tap", "backButton"},
      {"tap", "grade3Button"},
      {"tap", "gamesButton"},
      {"check", "games menu"},
      {"tap", "fillInTheBlankButton"},
      {"check", "fill in the blanks, before the start"},
      {"tap", "startGame"},
      {"check", "fill in the blanks, a word"},
      {"type", "z"},
      {"check", "fill in the blanks, an answer"},
      {"fill in wrong to the end", ""},
      {"check", "fill in the blanks, the score"},
      {"tap", "gamesMenuButton"},
      {"tap", "multipleChoiceButton"},
      {"check", "multiple choice, before the start"},
      {"tap", "startGame"},
      {"check", "multiple choice, a word"},
      {"tap", "choice0"},
      {"check", "multiple choice, an answer"},
      {"tap", "backButton"},
      {"tap", "grade3Button"},
      {"tap", "gamesButton"},
      {"tap", "wordScrambleButton"},
      {"check", "word scramble, before the start"},
      {"tap", "startGame"},
      {"check", "word scramble, a word"},
      {"tap", "letter1"},
      {"check", "word scramble, a letter tapped"},
      {"tap", "backButton"},
      {"tap", "grade3Button"},
      {"tap", "gamesButton"},
      {"tap", "poptheballoonsButton"},
      {"check", "pop the balloons, before the start"},
      {"tap", "startGame"},
      {"check", "pop the balloons, a word"},
      {"frames", "300"},
      {"check", "pop the balloons, a word judged"},
      {"tap", "backButton"},
      {"tap", "grade3Button"},
      {"tap", "gamesButton"},
      {"tap", "wordSearchButton"},
      {"check", "word search, building"},
      {"frames", "30"},
      {"check", "word search, ready"},
      {"tap", "startGame"},
      {"check", "word search"},
      {"tap", "exitWordSearch"},
      {"tap", "grade1Button"},
      {"tap", "gamesButton"},
      {"tap", "wordSearchButton"},
      {"frames", "30"},
      {"tap", "startGame"},
      {"check", "word search, the small grid"},
      {"tap", "exitWordSearch"},
      {"tap", "grade3Button"},
      {"tap", "gamesButton"},
      {"tap", "crosswordButton"},
      {"frames", "30"},
      {"check", "crossword, ready"},
      {"tap", "startGame"},
      {"check", "crossword"},
  };
}

// Every screen's layout in the app's scene folder.
std::set<std::string> everyLayout() {
  // File names without their extension, so that "login.json" becomes "login" and can be compared
  // with the scene names that check() collects.
  std::set<std::string> names;
  // Read from the source tree at run time: a layout added to this folder makes the test fail until
  // the road, or checkScanScreen, checks its screen.
  const auto folder = std::filesystem::path(QUILLBY_SOURCE_DIR) / "assets" / "scenes";
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".json" && entry.path().stem() != "theme")
      names.insert(entry.path().stem().string());
  return names;
}

// One parameter of the test; the whole road is walked once for each.
struct Language {
  // Given to the fixture as the device's locale, used for the number words in scrambleAnswer, and
  // shown in failure messages and test names.
  std::string locale;
  // The object tapped in the language panel; it has to be the flag of the same language as
  // `locale`, or the road would switch to another language halfway.
  std::string flag;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Language. Without it the parameter would be printed as raw bytes.
void PrintTo(const Language& language, std::ostream* out) {
  *out << language.locale;
}

// Walks the road in one language. The test hands the steps to run(), which acts on the screen
// through the fixture; "check" steps go to check(), which measures the layout and notes the scene.
// GoogleTest builds a new object for each language, so the fixture's screen and `checkedScenes`
// start afresh, while statics such as login::selectedChild belong to the whole process.
class ScreensFit : public ::testing::TestWithParam<Language> {
 protected:
  // Does one step by comparing the verb with each branch in turn. A failed ASSERT, here or in a
  // helper, returns from that function alone; the test's loop looks for the fatal failure and
  // stops the road.
  void run(const Step& step) {
    if (step.verb == "tap") {
      // Names the scene the tap started on in any failure inside this block. The text is built
      // before the tap, which may itself change the scene.
      SCOPED_TRACE("on " + screen.sceneName());
      screen.tap(step.argument);
    }
    // Splits the argument at spaces and stops at the first name that is shown, so object names
    // with spaces cannot be used here. When none is shown, the failed read leaves the last name in
    // `name`, and the tap is tried on that: for "userButton2 Maya", on "Maya".
    if (step.verb == "tap the first shown") {
      std::istringstream names(step.argument);
      std::string name;
      while (names >> name && !screen.shown(name)) continue;
      screen.tap(name);
    }
    // The step names no field, so where the text must go to a particular one the road taps it
    // first, as it does with name2Input.
    if (step.verb == "type") screen.type(step.argument);
    if (step.verb == "enter") screen.press(Key::Enter);
    if (step.verb == "frames") screen.frames(std::stoi(step.argument));
    // Stops as soon as the object is shown, and after 60 * 30 = 1800 frames at the latest.
    // Reaching that limit is no failure in itself; the road goes on to its next step.
    if (step.verb == "frames until shown")
      for (int frame = 0; frame < 60 * 30 && !screen.shown(step.argument); ++frame)
        screen.frames(1);
    if (step.verb == "check") check(step.argument);
    // Moves the fixture's clock, so a new day needs no waiting. The road does this on the profile
    // screen and then picks the child again, which leads to the streak on the hub.
    if (step.verb == "next day") screen.clock().advance(std::chrono::hours(24));
    // Sets the running counter and the child's stored amount together, so that the two agree
    // whichever one a screen reads. The key is the child's name followed by "coins", "Mayacoins"
    // for Maya, so a child must already be chosen.
    if (step.verb == "give coins") {
      login::coinsCounter = std::stoi(step.argument);
      screen.prefs().setInt(login::selectedChild + "coins", login::coinsCounter);
    }
    // Writes through a store of its own, over the same preferences and data folder as the app. The
    // custom-lists screen is already open at this point, hence the load at the end to show the new
    // lists.
    if (step.verb == "make custom lists") {
      CustomListStore lists(screen.prefs(), screen.log(), screen.dataFolder());
      std::vector<std::string> words;
      for (int i = 0; i < 12; ++i) words.push_back("word" + std::to_string(i));
      // An emoji in a name is measured and drawn through the colour emoji font.
      lists.createList(login::selectedChild, "Week 1 \U0001F436", words,
                       CustomListStore::Origin::Typed);
      // The first five of the twelve words, word0 to word4, count as spelled correctly, so this
      // list is neither untouched nor finished.
      lists.saveCorrectWords(login::selectedChild, "Week 1 \U0001F436",
                             std::vector<std::string>(words.begin(), words.begin() + 5));
      // A long list name, still short enough for its recordings' file names.
      std::string longName = longText("Animals of the farm and the forest ", 200);
      // Drops the space that ends the last copy. The piece has 35 characters, so 200 takes six
      // copies, 210 characters, and 209 remain. A word recording's file name adds the word and
      // "wordAudio.wav": with "word11" that is 209 + 6 + 13 = 228 bytes, within the 255 that
      // common file systems allow.
      longName.pop_back();
      // Fatal, because the steps that follow open the menus of two rows and need both lists to be
      // there.
      ASSERT_EQ(
          lists.createList(login::selectedChild, longName, words, CustomListStore::Origin::Sample),
          CustomListStore::Result::Done);
      screen.load("customSpellingLists");
    }
    if (step.verb == "make a list") {
      // The bar parts the list's name from its single word; without one, both would be the whole
      // text. The road uses "Wörter der Wo|chebutter" because name and word run together in
      // recording file names: "Wörter der Wo" + "chebutter" reads the same as "Wörter der Woche" +
      // "butter", which brings up the alert about another list's recordings.
      const auto bar = step.argument.find('|');
      CustomListStore(screen.prefs(), screen.log(), screen.dataFolder())
          .createList(login::selectedChild, step.argument.substr(0, bar),
                      std::vector<std::string>{step.argument.substr(bar + 1)},
                      CustomListStore::Origin::Typed);
    }
    // Removes the list from the store without leaving the new-list screen, so the road can carry
    // on with the list it is making there.
    if (step.verb == "delete a list")
      CustomListStore(screen.prefs(), screen.log(), screen.dataFolder())
          .deleteList(login::selectedChild, step.argument);
    if (step.verb == "answer the gate") screen.answerParentalGate();
    // Sets the text directly, with no key presses. The object named has to carry an InputField,
    // since the result of get is used at once.
    if (step.verb == "clear") screen.object(step.argument).get<InputField>()->setText("");
    // Expects a word to have been answered already, so that "nextword" is shown. A single "z"
    // answers each word without Enter. The loop ends when an answer no longer brings up
    // "nextword", and the limit of 30 keeps it from running on for ever.
    if (step.verb == "fill in wrong to the end") {
      for (int word = 0; word < 30 && screen.shown("nextword"); ++word) {
        screen.tap("nextword");
        screen.type("z");
      }
    }
    if (step.verb == "results board") openResultsBoard(step.argument);
    if (step.verb == "scramble a long answer") scrambleAnswer(std::stoi(step.argument));
    // Plays the part of the web page: the fake web view reports that it has loaded a picture
    // inside the upload folder, and one frame lets the screen respond. The folder's address and
    // the file name are simply joined, so the setting has to end in a slash.
    if (step.verb == "open a sample list") {
      screen.webViews().finishLoading(OutwardLinks(screen.settings()).sampleUploadFolder() +
                                      "grade2week5.png");
      screen.frames(1);
    }
    // Starts, like the fill-in step, from an answered word with "nextword" shown, but here each
    // answer needs Enter.
    if (step.verb == "spell wrong to the end") {
      for (int word = 0; word < 30 && screen.shown("nextword"); ++word) {
        screen.tap("nextword");
        screen.type("zzz");
        screen.press(Key::Enter);
      }
      // The road checks the score next; these frames give it time to appear after the last answer.
      screen.frames(60);
    }
  }

  // The tiles of a long answer laid out as a question's, then tapped in order.
  void scrambleAnswer(int number) {
    // Set before populate() is called, so that the tiles are made for this answer and not for the
    // question the game had chosen. The words are in the language under test.
    tablesTester::word = numberToWords(number, GetParam().locale);
    auto* tiles = dynamic_cast<populateNumberScramble*>(
        screen.engine().scene()->behaviourOfType("populateNumberScramble"));
    // Fatal, because the tiles are used on the next line; it fails when the number scramble is not
    // the open scene.
    ASSERT_NE(tiles, nullptr);
    tiles->populate();
    // Lets a frame pass with the new tiles before they are looked up and tapped.
    screen.frames(1);
    // Tiles already used, by name. An answer can repeat a letter: "nineteen" has three n's, and
    // each has to be matched with a different tile.
    std::set<std::string> tapped;
    // Goes through letters and not bytes, so that an accented letter such as "ü" is compared with
    // a tile as a whole.
    for (const std::string& letter : lettersOf(tablesTester::word)) {
      // Has no upper limit of its own: it ends at the first tile that fits, or fails at the first
      // number for which no tile exists. This relies on the tiles being numbered from 1 without
      // gaps.
      for (int tile = 1;; ++tile) {
        const std::string name = "letter" + std::to_string(tile);
        ASSERT_TRUE(screen.exists(name)) << "no tile for " << letter;
        // Passes over tiles that are used, hidden or carry another letter. Hidden ones still
        // exist, so the search goes on past them.
        if (tapped.count(name) || !screen.shown(name) || screen.text(name) != letter) continue;
        screen.tap(name);
        tapped.insert(name);
        break;
      }
    }
  }

  // Prepares what the results screen reads, then opens it: first the static choices, then the
  // database, then the load. Every board but "provided" writes the same data; the statics decide
  // which part is shown.
  void openResultsBoard(const std::string& board) {
    // Cleared on each call, so that leaving the best times for "provided" does not carry this mode
    // along.
    tablesTestSelection::viewingbestplayers = false;
    choice::testSelected = board == "challenge" ? "challenge" : "provided";
    // Needs no results: it goes back to the levels screen, where the road's next step taps
    // grade3Button.
    if (board == "provided") {
      screen.load("spellingLists");
      return;
    }
    const TimePoint now = screen.clock().now();
    // Taken from the fixture's clock, which the "next day" step has moved, so that today's and
    // yesterday's nodes below match the day the app believes it is.
    login::dayOfYear = utcDayOfYear(now);
    // The level has to be the one the results are written under: the 3 in the path below and the
    // "3" in the weekly node.
    screen.prefs().setInt(login::selectedChild + "challengelevel", 3);
    const DatabasePath level = DatabasePath("DailySpellingChallenge") / 3;
    nlohmann::json day, yesterday, times;
    // The best player of each board came from a device that let a name of any length through.
    const std::string longName = longText("Alexandrinaaa", 5000);
    // Twelve players fill each board. With player % 11 correct answers, player 10 has the most,
    // 10, while player 11 falls back to 0; that is why player 10 gets the long name in the day's
    // results.
    for (int player = 0; player < 12; ++player) {
      const std::string name = "Alexandrinaaa" + std::to_string(player);
      const std::string key = (player == 10 ? longName : name) + " SE";
      day[key] = {{"correct", player % 11}, {"time", 100 + player}};
      // All twelve tie here, so yesterday's board also covers equal results. The keys are the same
      // as today's, the long name included.
      yesterday[key] = {{"correct", 10}, {"time", 500}};
      // Player 0 has the lowest time, 400, and so the longest name goes to the top of the best
      // times. It is in the value alone; the key keeps the short name.
      const std::string timesName = player == 0 ? longText("Alexandrinaaa", 100'000) : name;
      times[name + " SE"] = std::to_string(400 + player) + " " + timesName + " SE";
    }
    screen.database().set(level / login::dayOfYear, day);
    screen.database().set(level / (login::dayOfYear - 1), yesterday);
    const IsoWeek week = challengeWeek(now);
    // The week number and the year beside the entry come from the same IsoWeek, so the entry
    // belongs to the week of the fixture's clock.
    screen.database().set(weeklyNode(ChallengeKind::Spelling, week.week),
                          {{"3", "010100" + longName + " SE"}, {"years", {{"3", week.year}}}});
    // Written for table 7 of the advanced tables. "no best times" opens table 6 instead, for which
    // nothing is written here.
    screen.database().set(DatabasePath("MathBestTimes") / "advanced" / 7, times);
    if (board == "best times" || board == "no best times") {
      choice::testSelected = "tables";
      choice::tablesTypeSelected = "advanced";
      tablesTestSelection::tableNumber = board == "best times" ? 7 : 6;
      tablesTestSelection::viewingbestplayers = true;
    }
    // Finishes the writes before the screen opens. The second call, after the load, finishes what
    // the screen itself asked for, and the two frames let it show the answers.
    screen.settleDatabase();
    screen.load("results");
    screen.settleDatabase();
    screen.frames(2);
  }

  // The screen as drawn in a window of each size.
  void check(const std::string& what) {
    // Noted before measuring, so a screen with faults still counts as reached. Scenes the road
    // merely passes through without a check do not count.
    checkedScenes.insert(screen.sceneName());
    // Two shapes of window, 1280 x 800 at 1.6 to 1 and the squarer 1024 x 768 at 1.33 to 1, so
    // that both a wide and a narrow canvas are tried.
    for (Vec2 window : {Vec2{1280, 800}, Vec2{1024, 768}}) {
      const Engine::WindowView view = Engine::viewOf(window);
      screen.engine().setCanvasSize(view.canvas);
      // The frame lets the screen settle at the new canvas size before it is measured.
      screen.frames(1);
      // Faults are not fatal, so one run reports all that are found along the road and not just
      // the first.
      for (const std::string& fault : layoutFaults(screen.engine(), layout, view.scale))
        ADD_FAILURE() << GetParam().locale << " at " << window.x << " x " << window.y << ", "
                      << what << ": " << fault;
    }
    // Back to the reference canvas, so that the taps of the next steps do not depend on which
    // window was measured last.
    screen.engine().setCanvasSize(Engine::referenceCanvas);
    screen.frames(1);
  }

  // The scan screen, opened as the new-list screen opens it: with a camera before and after a
  // photo, and without one.
  void checkScanScreen() {
    // The camera is set up before the scene is loaded, so that the screen finds it when it opens;
    // for the same reason the names are cleared before the second load below.
    screen.camera().cameraNames = {"Integrated Camera"};
    // A plain picture with four bytes for each pixel: 64 * 36 * 4 = 9216.
    screen.camera().frame = Picture(64, 36, std::vector<std::uint8_t>(64 * 36 * 4, 90));
    screen.load("GC_Vision_Example");
    check("scan, the live picture");
    screen.tap("takescreenshotbutton");
    // The photo takes some frames to be ready; the button waited for is the one the next tap
    // needs.
    screen.framesUntil([&] { return screen.shown("Button_Annotate"); });
    check("scan, a photo taken");
    screen.tap("Button_Annotate");  // no service answers in the layout check
    screen.framesUntil([&] { return screen.shown("cancelButton"); });
    // The layout check alone would accept an empty text, so the message is asked for separately.
    EXPECT_NE(screen.text("instructions"), "") << "the scan says why it failed";
    check("scan, the list could not be made");
    screen.camera().cameraNames.clear();
    screen.load("GC_Vision_Example");
    check("scan, no camera");
  }

  // Filled by check() and compared at the end with everyLayout().
  std::set<std::string> checkedScenes;
  ScreenFixture screen{GetParam().locale};
  // Declared before `layout`, which is built from it: members are constructed in the order of
  // their declaration.
  SdlFonts fonts;
  TextLayout layout{fonts};
};

TEST_P(ScreensFit, EveryScreenReadsWellAndEveryControlCanBePressed) {
  // Without the real fonts the measurements would mean nothing, so the test stops here.
  ASSERT_TRUE(fonts.canOpen());
  screen.load("login");
  for (const Step& step : roadThroughTheApp(GetParam().flag)) {
    run(step);
    // After a fatal failure the screen is not where the next steps expect it, and going on would
    // bury the first fault under others.
    if (::testing::Test::HasFatalFailure()) return;
  }
  // The word games run in the spelling test's scene, so the crossword that ends the road leaves
  // this name. Another name means the road went astray on the way.
  EXPECT_EQ(screen.sceneName(), "spellingTest");
  // Has to come before the comparison below, because the road itself never opens the scan screen
  // and its layout would be missing from the set.
  checkScanScreen();
  // Equal in both directions: a layout that was never checked fails, and so does a checked scene
  // that has no layout file.
  EXPECT_EQ(checkedScenes, everyLayout()) << "a screen the road does not reach";
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
}

// The last argument names each test after its locale. GoogleTest accepts letters, digits and
// underscores in such names, so "de_DE" works where "de-DE" would not, and two entries cannot
// share a locale.
INSTANTIATE_TEST_SUITE_P(Languages, ScreensFit,
                         ::testing::Values(Language{"en_US", "americaflag"},
                                           Language{"fr_FR", "frenchflag"},
                                           Language{"es_ES", "spanishflag"},
                                           Language{"de_DE", "germanflag"},
                                           Language{"sv_SE", "swedenflag"}),
                         [](const auto& info) { return info.param.locale; });

}  // namespace
}  // namespace quillby

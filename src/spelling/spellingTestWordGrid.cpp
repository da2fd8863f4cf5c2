// The word grid games of the spelling test screen: the grid is built one step a frame while the
// building panel shows; then the start button, the word asked and the end of the game. The word
// search (spellingTestWordSearch.cpp) and the crossword (spellingTestCrossword.cpp) play on it.

#include <filesystem>

#include "core/login.hpp"
#include "games/BestGameTimes.hpp"
#include "games/CrosswordPlay.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/PointerHandler.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/text/Letters.hpp"
#include "spelling/WordDraws.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"
#include "spelling/spellingTestWordGrid.hpp"

namespace quillby {
namespace {

// This cap is applied in the custom list branch of drawGridWords; for a provided level the drawing
// is left to drawGridEntries, which is handed only the letter limit.
constexpr std::size_t kMostGridWords = 10;
constexpr std::size_t kSmallGridLetters = 7;
constexpr std::size_t kLargeGridLetters = 12;
constexpr std::size_t kLeastCustomLetters = 3;
// Filler letters: "a" to "y".
constexpr int kFillerLetters = 25;

// The grid games' column beside the grid: the card behind the buttons, the answer field in it,
// and the definition button.
const RectTransform kColumnCard = RectTransform::anchored({0, 0}, {285, 140}, {280, 620}, {0, 0});
const RectTransform kColumnInput = RectTransform::anchored({0, 0}, {15, 488}, {250, 72}, {0, 0});
const RectTransform kNoticeUnderGrid =
    RectTransform::anchored({1, 1}, {-20, -6}, {680, 36}, {1, 1});
const RectTransform kColumnDefinition =
    RectTransform::anchored({0, 0}, {300, 390}, {250, 60}, {0, 0});

}  // namespace

// --- Building ------------------------------------------------------------------------------------

bool spellingTest::crosswordGame() const {
  return testOrPractice::gameNumber == gameSelected::kCrossword;
}

// A custom list always plays on the large grid, even while a grade flag is still set, because its
// words may have up to 12 letters and the small grid is 7 tiles wide.
bool spellingTest::smallGrid() const {
  return !crosswordGame() && !spellingLists::currentCorrectProvidedWordsString.empty() &&
         (gameSelected::preschoolSelected || gameSelected::grade1Selected ||
          gameSelected::grade2Selected);
}

std::string spellingTest::gridName() const {
  return smallGrid() ? "wordSearchPreschool" : "wordSearch";
}

// Both grids name their parts alike, so the search stays inside the grid in play; a lookup by the
// bare name could reach a tile of the other grid.
GameObject& spellingTest::gridPart(const std::string& name) {
  if (GameObject* part = object(gridName()).findChild(name)) return *part;
  return object(gridName() + " " + name);  // reported as missing
}

GameObject& spellingTest::tileAt(GridPos pos) {
  return gridPart("tile" + tileTag(pos));
}

// Gives a copy, and an empty one until the build is finished, so a caller never sees a half-laid
// grid.
std::vector<PlacedWord> spellingTest::gridWords() const {
  return gridReady_ && gridBuilder_ ? gridBuilder_->placed() : std::vector<PlacedWord>{};
}

// The game's words: up to ten of a provided level (at most 7 letters on the small grid, which
// holds no longer word), or up to ten words of 3 to 12 letters of the custom list.
bool spellingTest::drawGridWords() {
  // These three lists are parallel: slot i holds one word with its sentence and picture name, and
  // a placed word's wordIndex points into them. Any change to one must keep the others in step.
  currentList.clear();
  currentSentence.clear();
  currentListImageNames.clear();
  if (!spellingLists::currentCorrectProvidedWordsString.empty()) {
    const auto& level = spellingLists::currentProvidedSpellingList;
    const auto& names = spellingLists::currentProvidedSpellingListImageNames;
    // The draw yields indexes rather than words, so that the sentence and picture name can be read
    // from the same entry.
    for (const std::size_t index : drawGridEntries(
             level, *services().random, smallGrid() ? kSmallGridLetters : kLargeGridLetters)) {
      currentList.push_back(wordOf(level[index]));
      currentSentence.push_back(preschoolLevel() ? std::string() : fieldOf(level[index], 1));
      // A missing picture name is stored as an empty string instead of being skipped; otherwise
      // later names would slide onto the wrong words.
      currentListImageNames.push_back(index < names.size() ? wordOf(names[index]) : "");
    }
    return !currentList.empty();
  }
  const CustomListStore store(*services().prefs, *services().log, services().dataFolder);
  const auto& list = customSpellingLists::selectedList;
  const CustomOrder order =
      drawCustomOrder(store.record(login::selectedChild, list),
                      store.sentences(login::selectedChild, list), *services().random);
  // A word of unfit length does not use up one of the ten places. If the first two words drawn
  // have 2 and 13 letters, both are passed over and the ten places go to the words after them.
  // Picture names stay empty here, which is why askGridWord checks the slot against that list's
  // size.
  for (std::size_t i = 0; i < order.list.size() && currentList.size() < kMostGridWords; ++i) {
    // Length is measured with the same split that beginGridGame hands to the builder, not with the
    // string's byte count, which can be larger for accented letters.
    const std::size_t letters = lettersOf(order.list[i]).size();
    if (letters < kLeastCustomLetters || letters > kLargeGridLetters) continue;
    currentList.push_back(order.list[i]);
    currentSentence.push_back(order.sentences[i]);
  }
  return !currentList.empty();
}

// Draws the words and sets up the builder, but lays nothing itself: updateGridGame does that over
// the following frames, and startGridGame opens play.
void spellingTest::beginGridGame() {
  show("avatarButton", false);
  if (!drawGridWords()) {
    // The games menu lets no list without usable words through; one changed since has none.
    services().log->error("The word grid has no words to lay");
    scene().loadScene(spellingLists::currentCorrectProvidedWordsString.empty()
                          ? "customSpellingLists"
                          : "spellingLists");
    return;
  }
  // tileDragged uses these as its limits, so they must match the grid shown: on the small grid a
  // drag stays within rows 1 to 6 and columns 1 to 7.
  wordsearchwidth = smallGrid() ? 7 : 14;
  wordsearchheight = smallGrid() ? 6 : 14;
  crossWordWords.clear();
  acrossWords.clear();
  downWords.clear();
  wordSearchWordsCounter = 1;
  // Taking the front is allowed only because drawGridWords returned true, which means at least one
  // word.
  setCurrentWord(currentList.front());
  sentence = currentSentence.front();
  show("startGame", false);
  show("startTest", false);
  show("creatingCrossword", true);
  setText("creatingCrosswordText",
          scripts(crosswordGame() ? "Creating Crossword" : "Creating Wordsearch"));
  gridBuilder_ = std::make_unique<WordGridBuilder>(
      crosswordGame() ? GridRules::spellingCrossword() : GridRules::spellingWordSearch(smallGrid()),
      *services().random);
  // The letters go in the order of currentList, which is what lets wordIndex find the word,
  // sentence and picture again.
  std::vector<std::vector<std::string>> letters;
  for (const std::string& each : currentList) letters.push_back(lettersOf(each));
  gridBuilder_->begin(std::move(letters));
  component<Button>("startGame").onClick.addListener([this] { startGridGame(); });
  listenToTiles();
}

// A tile's position comes from its tag: "3,12" becomes row 3, column 12. Children without a
// pointer handler or a comma in the tag are passed over, but a tag with a comma must have a number
// on each side, since std::stoi throws otherwise.
void spellingTest::listenToTiles() {
  for (const auto& tile : object(gridName()).children()) {
    auto* pointer = tile->get<PointerHandler>();
    if (pointer == nullptr) continue;
    const std::string& tag = tile->tag();
    const auto comma = tag.find(',');
    if (comma == std::string::npos) continue;
    const GridPos pos{std::stoi(tag.substr(0, comma)), std::stoi(tag.substr(comma + 1))};
    // The position is captured by value because the local is gone when the press arrives. Drag and
    // release need none, as the press records where the selection began.
    pointer->onPointerDown.addListener(
        [this, pos](const PointerEvent& event) { tilePressed(pos, event); });
    pointer->onDrag.addListener([this](const PointerEvent& event) { tileDragged(event); });
    pointer->onPointerUp.addListener([this](const PointerEvent&) { tileReleased(); });
  }
}

// One build step a frame until the grid is built; then the start button waits.
void spellingTest::updateGridGame() {
  if (!inGridGame() || !gridBuilder_ || gridReady_) return;
  if (gridBuilder_->step()) gridBuilt();
}

void spellingTest::gridBuilt() {
  // Set before anything else, even when no word was laid, so that updateGridGame does not step a
  // finished builder again.
  gridReady_ = true;
  const auto& placed = gridBuilder_->placed();
  wordSearchWordsCounter = static_cast<int>(placed.size());
  const LetterGrid& letters = gridBuilder_->grid();
  // Grid positions count from 1, so both loops include the last row and column.
  for (int row = 1; row <= letters.rows(); ++row)
    for (int column = 1; column <= letters.columns(); ++column) {
      const GridPos pos{row, column};
      tileAt(pos).get<Text>()->setText(letters.empty(pos) ? "?" : letters.letter(pos));
      paintTile(pos, kWhite, kInk);
    }
  // These lists follow the order in which words were laid, not the order of currentList, and hold
  // laid words only. A word not marked as down is filed under across.
  for (const PlacedWord& each : placed) {
    const std::string& text = currentList[each.wordIndex];
    crossWordWords.push_back(text);
    (each.down ? downWords : acrossWords).push_back(text);
  }
  show("creatingCrossword", false);
  if (placed.empty()) {
    services().log->error("No word could be laid on the grid");
    backToSpellingLists();
    return;
  }
  if (object("seeResults").activeSelf()) return;
  show("startGame", true);
  // The clock runs from the moment a whole grid is ready; a grid the builder gave up on starts it
  // with the start button.
  wordsearchStarted = true;
  // This can be true before the start button is pressed, so the tile, hint and skip handlers also
  // test gridPlayStarted_. With 10 words drawn and 9 laid it stays false until startGridGame sets
  // it.
  gameStarted = placed.size() == currentList.size();
}

// --- The start button ----------------------------------------------------------------------------

void spellingTest::placeGridControls() {
  GameObject& card = object("testCard");
  card.rect() = kColumnCard;
  // The whole card is cleared first and the needed controls are switched on afterwards, here and
  // in startGridGame; run later, this would hide them again.
  for (const auto& child : card.children()) child->setActive(false);
  object("playDefinitionButton").rect() = kColumnDefinition;
  object("internetAccess").rect() = kNoticeUnderGrid;
  show("changeUserButton", false);
  show("backButton", false);
  // The corner cloud would peep out between the grid's bottom tiles.
  show("decorCloud", false);
  show("exitWordSearch", true);
  show("timerText", true);
  show(gridName(), true);
  show("wordSearchplayword", true);
}

void spellingTest::startGridGame() {
  // A second press must do nothing: it would reset wordCount in mid-game, draw new filler letters
  // or add another crossword listener.
  if (!gridReady_ || gridPlayStarted_ || !gridBuilder_ || gridBuilder_->placed().empty()) return;
  gridPlayStarted_ = true;
  gameStarted = wordsearchStarted = true;
  placeGridControls();
  // Counts through the builder's placed words, not through currentList; askGridWord translates
  // between the two.
  wordCount = 0;
  setCurrentWord(currentList.front());
  sentence = currentSentence.front();
  const LetterGrid& letters = gridBuilder_->grid();
  if (!crosswordGame()) {
    show("showHintButton", true);
    show("skipWordButton", true);
    Random& random = *services().random;
    // Emptiness is asked of the builder's grid, not of the tiles, which already show "?" there.
    // Tiles with a laid letter are left alone.
    for (int row = 1; row <= letters.rows(); ++row)
      for (int column = 1; column <= letters.columns(); ++column)
        if (letters.empty({row, column}))
          tileAt({row, column})
              .get<Text>()
              ->setText(std::string(1, static_cast<char>('a' + random.range(0, kFillerLetters))));
    askGridWord(static_cast<std::size_t>(wordCount), true);
    return;
  }
  show("wordInput", true);
  show("backspaceButton", true);
  object("wordInput").rect() = kColumnInput;
  wordInput_->placeholderLocalized.reset();
  wordInput_->placeholder = services().localization->text("UI", "Type a letter");
  wordInput_->setTextWithoutNotify("");
  // The returned number is kept so that endGridGame can remove this listener; -1 stands for none.
  crosswordListener_ =
      listenForCrosswordKeys(*wordInput_, [this](const std::string& key) { crosswordKey(key); });
  show("crosswordInfo", true);
  setText("crosswordInfo", scripts("tap first box of word to hear the clue"));
  enteredCrosswords.clear();
  // Built in placed order, so entry i spells placed word i, whatever its slot in currentList.
  std::vector<std::vector<std::string>> words;
  for (const PlacedWord& each : gridBuilder_->placed())
    words.push_back(lettersOf(currentList[each.wordIndex]));
  crossword_ = std::make_unique<CrosswordPlay>(
      CrosswordPlay::Rules{}, gridBuilder_->placed(), std::move(words),
      [this](GridPos pos, CrosswordCell cell) { paintCrosswordCell(tileAt(pos), cell); });
  // gridBuilt wrote the solution on the tiles, so this has to happen before the child plays.
  crossword_->hideLetters(letters);
  component<Text>("crosswordInfo").colour = kInk;
  focusWordInput();
}

void spellingTest::paintTile(GridPos pos, Colour picture, Colour letters) {
  GameObject& tile = tileAt(pos);
  if (auto* image = tile.get<Image>()) image->colour = picture;
  if (auto* text = tile.get<Text>()) text->colour = letters;
}

// --- A word asked, the game ended ----------------------------------------------------------------

// Placed word k is asked: its picture on the preschool level, else its sentence button.
void spellingTest::askGridWord(std::size_t k, bool speak) {
  // The caller must keep k below the number of placed words. If placed word 1 has wordIndex 2,
  // then k = 1 asks currentList[2].
  const std::size_t slot = gridBuilder_->placed()[k].wordIndex;
  setCurrentWord(currentList[slot]);
  sentence = currentSentence[slot];
  const bool preschool = preschoolLevel();
  show("wordSearchplaySentenceButton", !preschool);
  const std::string target = crosswordGame() ? "crosswordImage" : "wordSearchImage";
  if (preschool) {
    std::string picture = word;
    static const std::vector<std::string> kPictureNamedLocales{"sv_SE", "fr_FR", "es_ES", "de_DE"};
    // In these four locales the picture file goes by its stored name instead of the word;
    // elsewhere "cat" looks for pictures/cat.svg.
    if (contains(kPictureNamedLocales, login::localeVal))
      picture = slot < currentListImageNames.size() ? currentListImageNames[slot] : "";
    const std::string asset = "pictures/" + picture + ".svg";
    const bool found = !picture.empty() && std::filesystem::exists(services().assetFolder / asset);
    // Without a file the sprite is emptied, so the previous word's picture does not stay up.
    component<Image>(target).sprite = found ? asset : std::string();
    show(target, true);
  }
  if (speak) PlayWord();
}

// The grid and its controls give way to the card with the results.
void spellingTest::endGridGame(bool timed) {
  // The list holds plain pointers to scene objects, so it is emptied as soon as they are
  // destroyed.
  for (GameObject* line : foundLines_) line->destroy();
  foundLines_.clear();
  gameStarted = false;
  // Must come before the result text below, and before endWordSearch compares and shows the best
  // time.
  currentTime = finishedRunSeconds(currentTime);
  // A game ended by skipping its last word comes here untimed and shows no time.
  if (!timed) wordsearchStarted = false;
  show(gridName(), false);
  for (const char* control :
       {"wordSearchplayword", "wordSearchplaySentenceButton", "wordSearchImage", "crosswordImage",
        "showHintButton", "skipWordButton", "crosswordInfo", "acrossOrDown", "backspaceButton",
        "startGame", "internetAccess", "exitWordSearch"})
    show(control, false);
  if (crosswordListener_ >= 0) wordInput_->onValueChanged.removeListener(crosswordListener_);
  crosswordListener_ = -1;
  show("wordInput", false);
  GameObject& card = object("testCard");
  card.rect() = RectTransform::anchored({0.5f, 0.5f}, {90, 40}, {760, 560});
  show("backButton", true);
  show("decorCloud", true);
  if (timed) {
    show("testresults", true);
    // endWordSearch replaces this text afterwards when the time is a new best.
    setText("testResult", scripts("Your time was") + " " + std::to_string(currentTime));
  }
  // Until the results screen is built a game ends on the way back to the games menu.
  show("seeResults", scene().canOpen("results"));
  show("gamesMenuButton", true);
}

}  // namespace quillby

// The word search on the spelling test screen's word grid: a drag across a straight line of tiles,
// the word found or not, the hint and the skip, and the end with its best time.

#include <iterator>

#include "platform/engine/Line.hpp"
#include "platform/engine/PointerTarget.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/text/CaseMapping.hpp"
#include "spelling/WordDraws.hpp"
#include "spelling/spellingTest.hpp"
#include "spelling/spellingTestWordGrid.hpp"

namespace quillby {
namespace {

// A drag sets its direction once it is this many canvas units from where it began.
constexpr float kDragThreshold = 7;

const Colour kRed{1, 0, 0, 1};
const Colour kSelected{0.18f, 0.77f, 0.71f, 1};  // teal: the letters of a drag in white
const Colour kFound{0.74f, 0.9f, 1, 1};          // sky: a found word's tiles

struct Step {
  const char* name;
  int row;
  int column;
};
// The drag directions in the order they are tested: diagonals first.
constexpr Step kSteps[] = {{"rightdown", 1, 1}, {"leftdown", 1, -1}, {"leftup", -1, -1},
                           {"rightup", -1, 1},  {"right", 0, 1},     {"left", 0, -1},
                           {"down", 1, 0},      {"up", -1, 0}};

// The direction a drag from `start` to `at` (canvas units, y downwards) has taken, once it is
// past the threshold; nullptr while it is not.
const Step* dragDirection(Vec2 start, Vec2 at) {
  const bool right = at.x > start.x + kDragThreshold, left = at.x < start.x - kDragThreshold;
  const bool down = at.y > start.y + kDragThreshold, up = at.y < start.y - kDragThreshold;
  const bool holds[] = {right && down, left && down, left && up, right && up,
                        right,         left,         down,       up};
  for (std::size_t i = 0; i < std::size(kSteps); ++i)
    if (holds[i]) return &kSteps[i];
  return nullptr;
}

const Step* stepNamed(const std::string& name) {
  for (const Step& step : kSteps)
    if (name == step.name) return &step;
  return nullptr;
}

}  // namespace

void spellingTest::tilePressed(GridPos pos, const PointerEvent& event) {
  if (!gridPlayStarted_ || !gameStarted) return;
  if (crosswordGame()) {
    crosswordTileTapped(pos);
    return;
  }
  selection_ = {pos};
  dragAt_ = pos;
  draggingdirection_ = "notset";
}

// The selection grows by one tile each time the pointer reaches the next tile along the line the
// drag first took.
void spellingTest::tileDragged(const PointerEvent& event) {
  if (crosswordGame() || !dragAt_ || selection_.empty()) return;
  if (draggingdirection_ == "notset") {
    const Step* direction = dragDirection(event.pressPosition, event.position);
    if (direction == nullptr) return;
    draggingdirection_ = direction->name;
  }
  const Step* step = stepNamed(draggingdirection_);
  const GridPos next{dragAt_->row + step->row, dragAt_->column + step->column};
  if (next.row < 1 || next.row > wordsearchheight || next.column < 1 ||
      next.column > wordsearchwidth)
    return;
  GameObject& tile = tileAt(next);
  if (!scene().rectOf(tile).contains(event.position)) return;
  Line& line = *gridPart("dragLine").get<Line>();
  line.gameObject().setActive(true);
  line.from = scene().rectOf(tileAt(selection_.front())).centre();
  line.to = scene().rectOf(tile).centre();
  for (const GridPos pos : {selection_.front(), next}) paintTile(pos, kSelected, kWhite);
  playEffect("tap");
  selection_.push_back(next);
  dragAt_ = next;
}

void spellingTest::tileReleased() {
  if (crosswordGame() || !dragAt_) return;
  gridPart("dragLine").setActive(false);
  dragAt_.reset();
  if (selection_.size() > 1) checkTile();
  selection_.clear();
}

void spellingTest::checkTile() {
  const auto letterOf = [this](GridPos pos) { return tileAt(pos).get<Text>()->text(); };
  const auto undo = [this] {
    for (const GridPos pos : selection_) {
      const bool found = contains(arrayOfcorrectButtonsSoFar, tileTag(pos));
      paintTile(pos, found ? kFound : kWhite, kInk);
    }
  };
  const std::size_t n = charWord.size();
  if (n == 0 || selection_.size() != n ||
      toLowerText(letterOf(selection_.front())) != toLowerText(charWord.front()) ||
      letterOf(selection_.back()) != charWord.back()) {
    undo();
    PlayWord();
    return;
  }
  for (std::size_t k = 0; k < n; ++k)
    if (toLowerText(letterOf(selection_[k])) != toLowerText(charWord[k])) {
      undo();
      wrongword = true;
      return;
    }
  wrongword = false;
  for (const GridPos pos : selection_) {
    paintTile(pos, kFound, kInk);
    arrayOfcorrectButtonsSoFar.push_back(tileTag(pos));
  }
  drawFoundLine(selection_.front(), selection_.back());
  ++correctCounter;
  correctWords.push_back(word);
  if (gridWordsRemain()) {
    ++wordCount;
    askGridWord(static_cast<std::size_t>(wordCount), true);
  } else {
    endWordSearch();
  }
}

void spellingTest::drawFoundLine(GridPos first, GridPos last) {
  GameObject& grid = object(gridName());
  GameObject& line = scene().instantiate(gridPart("foundLine"), grid);
  line.setActive(true);
  auto* stroke = line.get<Line>();
  stroke->from = scene().rectOf(tileAt(first)).centre();
  stroke->to = scene().rectOf(tileAt(last)).centre();
  foundLines_.push_back(&line);
}

bool spellingTest::gridWordsRemain() const {
  return gridBuilder_ && wordCount + 1 < static_cast<int>(gridBuilder_->placed().size());
}

void spellingTest::showHint() {
  if (!gridPlayStarted_ || !gameStarted || crosswordGame()) return;
  const auto& placed = gridBuilder_->placed();
  if (wordCount < static_cast<int>(placed.size()))
    paintTile(placed[static_cast<std::size_t>(wordCount)].tiles.front(),
              contains(arrayOfcorrectButtonsSoFar,
                       tileTag(placed[static_cast<std::size_t>(wordCount)].tiles.front()))
                  ? kFound
                  : kWhite,
              kRed);
}

void spellingTest::skipWord() {
  if (!gridPlayStarted_ || !gameStarted || crosswordGame()) return;
  const auto& placed = gridBuilder_->placed();
  const GridPos first = placed[static_cast<std::size_t>(wordCount)].tiles.front();
  paintTile(first, contains(arrayOfcorrectButtonsSoFar, tileTag(first)) ? kFound : kWhite, kInk);
  if (gridWordsRemain()) {
    ++wordCount;
    wordHasBeenSkipped = true;
    askGridWord(static_cast<std::size_t>(wordCount), true);
    return;
  }
  ++wordCount;
  endGridGame(false);
}

void spellingTest::endWordSearch() {
  ++wordCount;
  endGridGame(true);
  // The best time and its coins land together.
  services().prefs->transaction([&] {
    if (!wordHasBeenSkipped && keepBestTime()) {
      coinsWon(kGridGameCoins, "TK_idlehappy");
      setText("testResult", scripts("new best time") + " " + std::to_string(currentTime));
    }
  });
}

}  // namespace quillby

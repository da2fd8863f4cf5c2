// The results screen's rows: the run's tick or cross per word or question with the full-marks
// picture, a day's challenge players and a table's best times, and the buttons that switch them.

#include <algorithm>
#include <utility>
#include <vector>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "maths/MathsQuestions.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "platform/device/DeviceActions.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Text.hpp"
#include "results/CountryFlags.hpp"
#include "results/results.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {
namespace {

// boardRow gets one of these totals along with each score: 10 when the selected test is
// "challenge", otherwise 12.
constexpr int kSpellingQuestions = 10;
constexpr int kMathsQuestions = 12;

// showList switches off only the lists named here, so a new row list has to be added or it would
// stay visible beside the others.
constexpr const char* kLists[] = {"resultRows", "challengeRows", "bestTimeRows"};

void setSprite(GameObject& row, const char* child, const std::string& sprite) {
  if (GameObject* found = row.findDescendant(child))
    if (Image* image = found->get<Image>()) image->sprite = sprite;
}

void setLabel(GameObject& row, const char* child, const std::string& text) {
  if (GameObject* found = row.findDescendant(child))
    if (Text* label = found->get<Text>()) label->setText(text);
}

}  // namespace

// Leaves one list active, provided shown is in kLists. The string_view compares text, where == on
// two char pointers would compare addresses. The notice is hidden as well, so showBoardNotice has
// to come after this call.
void results::showList(const char* shown) {
  for (const char* list : kLists) object(list).setActive(std::string_view(list) == shown);
  object("boardNotice").setActive(false);
}

// The first match wins: best times, then the challenge board, then the run's own rows. Because the
// best-times flags are tested first, once viewibgBestPlayers is set a later call keeps showing the
// times.
void results::populate() {
  if (viewibgBestPlayers || tablesTestSelection::viewingbestplayers) {
    showBestTimes();
    return;
  }
  if (challengeMode()) {
    showDay(challengeData[0]);
    return;
  }
  showList("resultRows");
  const SpellingRun spelling{login::playingAGame, testOrPractice::gameNumber,
                             spellingTest::currentList, spellingTest::correctWords,
                             spellingTest::wordSearchWordsCounter};
  if (choice::testSelected == "provided") {
    showRows(providedRunRows(spelling, spellingLists::currentCorrectProvidedWords));
  } else if (choice::testSelected == "custom") {
    const CustomListStore store(*services().prefs, *services().log, services().dataFolder);
    const auto record = store.record(login::selectedChild, customSpellingLists::selectedList);
    // Stops before record[0] below would read an empty vector; the run list is then active but not
    // refilled.
    if (record.empty()) return;
    (login::playingAGame ? spellingTest::currentCustomSpellingListWords
                         : customSpellingLists::currentCustomSpellingListWords) = record;
    component<Text>("selectListText").setText(record[0]);
    showRows(customRunRows(spelling, record, customSpellingLists::correctCustomWordscurrentList));
  } else if (choice::testSelected == "tables") {
    // A reference, so for advanced tables the converted value replaces the shared selection and
    // whatever reads tableNumber afterwards gets it.
    int& table = tablesTestSelection::tableNumber;
    if (choice::tablesTypeSelected == kAdvancedTables) table = advancedTableValue(table);
    // Outside a game the plain test is passed, so a gameNumber left from an earlier game has no
    // effect.
    const int game = login::playingAGame ? tablesTester::gameNumber : tablesTester::kPlainTest;
    showRows(
        mathsRunRows({choice::tablesTypeSelected, game, table, tablesTester::currentTableResults,
                      tablesTester::currentQuestionResults, tablesTester::wordsearchQuestions,
                      tablesTester::wordSearchWordsCounter}));
  }
}

void results::showRows(const RunRows& run) {
  // The callback borrows run by reference and is valid only while run lives.
  component<ScrollView>("resultRows")
      .setRowCount(run.rows.size(), [&](GameObject& row, std::size_t index) {
        const ResultRow& result = run.rows[index];
        GameObject* mark = row.findDescendant("mark");
        // Set both ways, so a cell filled before with Mark::None shows its mark again. The cross
        // chosen below for None stays hidden.
        if (mark != nullptr) mark->setActive(result.mark != Mark::None);
        setSprite(
            row, "mark",
            result.mark == Mark::Tick ? "art/spelling/correct.svg" : "art/spelling/incorrect.svg");
        setLabel(row, "label", result.label);
      });
  if (run.fullMarks) showFullMarks();
  if (run.review) RequestReview();
}

void results::showFullMarks() {
  object("onehundredpercent").setActive(true);
  if (!login::soundsAreMuted) component<AudioSource>("pop").play();
}

void results::RequestReview() {
  if (!services().device->requestReview()) services().log->info("no review prompt on this device");
}

// Entries for which boardRow gives nothing are skipped and do not count towards the limit: with
// 130 scores of which 5 give no row, the first 100 usable ones are shown, in the order the day
// holds them.
void results::showDay(const lettersModel& day) {
  showList("challengeRows");
  const int questions = choice::testSelected == "challenge" ? kSpellingQuestions : kMathsQuestions;
  std::vector<BoardRow> rows;
  for (const std::string& score : day.score) {
    if (rows.size() == kMostBoardRows) break;
    if (auto row = boardRow(score, questions)) rows.push_back(std::move(*row));
  }
  // The percent text follows the number directly while the time gets a blank: if the texts equal
  // their keys, 80 and 42 become "80% Correct" and "Time 42".
  const std::string correct = scripts("% Correct"), time = scripts("Time");
  component<ScrollView>("challengeRows")
      .setRowCount(rows.size(), [&](GameObject& cell, std::size_t index) {
        const BoardRow& row = rows[index];
        setLabel(cell, "name", row.name);
        setSprite(cell, "flag", flagPicture(row.region));
        setLabel(cell, "percent", std::to_string(row.percent) + correct);
        setLabel(cell, "time", time + " " + std::to_string(row.seconds));
      });
  showBoardNotice(rows.size(), "boardEmpty");
}

void results::showBestTimes() {
  showList("bestTimeRows");
  const std::size_t count = std::min(mathsData.size(), kMostBoardRows);
  component<ScrollView>("bestTimeRows").setRowCount(count, [](GameObject& cell, std::size_t index) {
    setLabel(cell, "entry", mathsData[index]);
  });
  showBoardNotice(count, "noTimesYet");
}

// No rows while the read is still running gives no notice, since the board may yet fill; it takes
// another call after the read finishes. With no rows, a failed read outranks emptyKey; with rows
// present, even a failed read shows nothing.
void results::showBoardNotice(std::size_t rows, const char* emptyKey) {
  const bool shown = rows == 0 && reads_->finished;
  object("boardNotice").setActive(shown);
  if (shown)
    component<Text>("boardNotice").localize({"UI", reads_->failed ? "boardUnreadable" : emptyKey});
}

void results::viewTodaysResults() {
  object("yesterdaysResults").setActive(true);
  object("todaysResults").setActive(false);
  populate();
}

// Goes to showDay directly because populate() takes only element 0, today's players.
void results::viewYesterdaysResults() {
  object("yesterdaysResults").setActive(false);
  object("todaysResults").setActive(true);
  showDay(challengeData[1]);
}

void results::viewBestPlayers() {
  object("bestPlayersButton").setActive(false);
  // Must be set before populate() below, which would otherwise choose by the selected test. The
  // rows come from mathsData as it stands; no read is started here.
  viewibgBestPlayers = true;
  object("weeklybestplayer").setActive(true);
  object("selectListText").setActive(false);
  const std::string& kind = choice::tablesTypeSelected;
  // Addition and subtraction have their own titles; every other kind, advanced tables included,
  // shares the multiplication one.
  showBannerTitle(kind == kAddition || kind == kSubtraction ? kind : "multiplication");
  populate();
}

}  // namespace quillby

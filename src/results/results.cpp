#include "results/results.hpp"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/ChallengePost.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "core/parentalGate.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/ProvidedLevels.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "maths/MathsQuestions.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "platform/database/RealtimeDatabase.hpp"
#include "platform/device/DeviceActions.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/ScreenCapture.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Collation.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "results/BestTimesBoard.hpp"
#include "results/CountryFlags.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {
namespace {

using namespace std::chrono;

constexpr const char* kNoWeeklyBest = "000000player AU";
constexpr const char* kScreenshotName = "Screenshot.png";
constexpr int kSpellingQuestions = 10;
constexpr int kMathsQuestions = 12;
constexpr int kAvatarTipCoins = 50;

constexpr const char* kLists[] = {"resultRows", "challengeRows", "bestTimeRows"};

// The banner's "Scripts" entries by kind, for levels 1 to 3.
const char* const kBannerEntries[4][3] = {
    {"Preschool - Grade 3 Best Weekly Speller", "Grade 3-5 Best Weekly Speller",
     "Above Grade 5 Best Weekly Speller"},
    {"Preschool - Grade 3 Best Weekly Multiplication Player",
     "Grade 3-5 Best Weekly Multiplication Player",
     "Above Grade 5 Best Weekly Multiplication Player"},
    {"Preschool - Grade 3 Best Weekly Addition Player", "Grade 3-5 Best Weekly Addition Player",
     "Above Grade 5 Best Weekly Addition Player"},
    {"Preschool - Grade 3 Best Weekly Subtraction Player",
     "Grade 3-5 Best Weekly Subtraction Player", "Above Grade 5 Best Weekly Subtraction Player"}};

// "Preschool words", "Grade 3 words": the title of a provided level, from its progress key in
// any language, in the word order of the language's "levelWords" pattern.
std::string providedTitle(const std::string& progressKey, const Localization& text) {
  for (int level = 0; level < kProvidedLevelCount; ++level) {
    const std::string ending =
        "ProvidedWords" + std::string(providedLevels()[static_cast<std::size_t>(level)].levelWord);
    if (progressKey.ends_with(ending))
      return fillPlaceholder(text.text("Scripts", "levelWords"), "level",
                             providedLevelName(text, level));
  }
  return {};
}

// The board's today: the day the hub or the challenge took, so that the board and the post agree;
// else the clock's UTC date.
year_month_day boardDay(TimePoint now) {
  const year_month_day clockDay{floor<days>(now)};
  if (login::dayOfYear == 0) return clockDay;
  const year dayYear = login::yearOfDay != 0 ? year{login::yearOfDay} : clockDay.year();
  return year_month_day{sys_days{dayYear / January / 1} + days{login::dayOfYear - 1}};
}

void setSprite(GameObject& row, const char* child, const std::string& sprite) {
  if (GameObject* found = row.findDescendant(child))
    if (Image* image = found->get<Image>()) image->sprite = sprite;
}

void setLabel(GameObject& row, const char* child, const std::string& text) {
  if (GameObject* found = row.findDescendant(child))
    if (Text* label = found->get<Text>()) label->setText(text);
}

}  // namespace

void results::resetAppState() {
  challengeData = {};
  mathsData.clear();
}

results::results() {
  handle("backToSpellingLists", &results::backToSpellingLists);
  handle("changeUser", &results::changeUser);
  handle("gotoAvatarStore", &results::gotoAvatarStore);
  handle("closeAlert", &results::closeAlert);
  handle("viewTodaysResults", &results::viewTodaysResults);
  handle("viewYesterdaysResults", &results::viewYesterdaysResults);
  handle("viewBestPlayers", &results::viewBestPlayers);
  handle("checkWithParentsToShare", &results::checkWithParentsToShare);
  handle("checkWithParentsToEmail", &results::checkWithParentsToEmail);
  handle("sendEmail", &results::sendEmail);
}

bool results::finishedGettingData() const {
  return reads_->finished;
}

bool results::challengeMode() const {
  return choice::testSelected == "challenge" || choice::testSelected == "timestables";
}

ChallengeKind results::boardKind() const {
  if (choice::testSelected == "challenge") return ChallengeKind::Spelling;
  const std::string& kind = choice::tablesTypeSelected;
  if (kind == kAddition) return ChallengeKind::Addition;
  if (kind == kSubtraction) return ChallengeKind::Subtraction;
  return ChallengeKind::Multiplication;
}

std::string& results::weeklyBestField() const {
  switch (boardKind()) {
    case ChallengeKind::Multiplication:
      return login::bestWeeklyMultiplicationChallengePlayer;
    case ChallengeKind::Addition:
      return login::bestWeeklyAdditionChallengePlayer;
    case ChallengeKind::Subtraction:
      return login::bestWeeklySubtractionChallengePlayer;
    case ChallengeKind::Spelling:
      break;
  }
  return login::bestWeeklySpellingChallengePlayer;
}

std::string results::scripts(const std::string& key) const {
  return services().localization->text("Scripts", key);
}

// --- Set-up --------------------------------------------------------------------------------------

void results::start() {
  reads_->finished = false;
  mathsData.clear();
  component<Text>("currentUserText").setText(login::selectedChild);
  playerAdded = false;
  object("onehundredpercent").setActive(false);
  object("alert").setActive(false);
  showList("resultRows");

  if (tablesTestSelection::viewingbestplayers) {
    setUpBestPlayersMode();
    return;
  }
  if (login::postingMathResults) {
    considerAvatarTip();
    startBestTimesRead();
  }
  object("bestPlayersButton").setActive(login::postingMathResults);
  choice::challengeLevel = services().prefs->getInt(login::selectedChild + "challengelevel", 0);

  if (!challengeMode()) {
    object("yesterdaysResults").setActive(false);
    object("todaysResults").setActive(false);
    object("weeklybestplayer").setActive(false);
    considerAvatarTip();
  } else {
    // No avatar plays beside the boards: the card takes the stage's room.
    object("stage").setActive(false);
    object("resultsCard").rect() = RectTransform::anchored({0.5f, 0.5f}, {0, 44}, {1200, 640});
    object("weeklybestplayer").setActive(true);
    object("yesterdaysResults").setActive(true);
    object("todaysResults").setActive(false);
    object("printButton").setActive(false);
    for (std::string* field :
         {&login::bestWeeklySpellingChallengePlayer,
          &login::bestWeeklyMultiplicationChallengePlayer,
          &login::bestWeeklyAdditionChallengePlayer, &login::bestWeeklySubtractionChallengePlayer})
      *field = kNoWeeklyBest;
    challengeData = {defaultLettersModel(), defaultLettersModel()};
    showList("challengeRows");
    startDayRead();
  }

  tempPath = (services().dataFolder / kScreenshotName).string();
  std::error_code ignored;
  std::filesystem::remove(tempPath, ignored);
  object("email").setActive(false);
  object("share").setActive(false);

  if (choice::testSelected == "provided")
    component<Text>("selectListText")
        .setText(providedTitle(spellingLists::currentCorrectProvidedWordsString,
                               *services().localization));
  component<Text>("coins").setText(std::to_string(login::coinsCounter));
  object("muteImage").setActive(login::soundsAreMuted);

  // The weekly banner takes the title's place on the card.
  if (challengeMode()) object("selectListText").setActive(false);
  if (choice::testSelected != "challenge") populate();
}

void results::setUpBestPlayersMode() {
  // The table is read by the number its posts carry: an advanced table by its index.
  startBestTimesRead();
  object("yesterdaysResults").setActive(false);
  object("todaysResults").setActive(false);
  object("bestPlayersButton").setActive(false);
  object("weeklybestplayer").setActive(true);
  // A board of everyone's times: no coins, no title of the child's own, nothing to share.
  for (const char* hidden :
       {"coinBadge", "muteImage", "selectListText", "printButton", "email", "share"})
    object(hidden).setActive(false);
  showList("bestTimeRows");
  const std::string& kind = choice::tablesTypeSelected;
  std::string kindEntry = "multiplication";
  if (kind == kAddition || kind == kSubtraction) kindEntry = kind;
  if (kind == kAdvancedTables) {
    kindEntry = "advanced";
    tablesTestSelection::tableNumber = advancedTableValue(tablesTestSelection::tableNumber);
  }
  showBannerTitle(kindEntry);
}

void results::showBannerTitle(const std::string& kindEntry) {
  object("weeklyFlag").setActive(false);
  component<Text>("weeklyText")
      .setText(scripts("Best Times for") + " " + scripts(kindEntry) + " " +
               std::to_string(tablesTestSelection::tableNumber));
}

void results::considerAvatarTip() {
  if (login::coinsCounter > kAvatarTipCoins && !login::avatarInstructionsShown) {
    object("avatarInstructions").setActive(true);
    login::avatarInstructionsShown = true;
  }
}

// --- Rows ----------------------------------------------------------------------------------------

void results::showList(const char* shown) {
  for (const char* list : kLists) object(list).setActive(std::string_view(list) == shown);
  object("boardNotice").setActive(false);
}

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
    if (record.empty()) return;
    (login::playingAGame ? spellingTest::currentCustomSpellingListWords
                         : customSpellingLists::currentCustomSpellingListWords) = record;
    component<Text>("selectListText").setText(record[0]);
    showRows(customRunRows(spelling, record, customSpellingLists::correctCustomWordscurrentList));
  } else if (choice::testSelected == "tables") {
    int& table = tablesTestSelection::tableNumber;
    if (choice::tablesTypeSelected == kAdvancedTables) table = advancedTableValue(table);
    const int game = login::playingAGame ? tablesTester::gameNumber : tablesTester::kPlainTest;
    showRows(
        mathsRunRows({choice::tablesTypeSelected, game, table, tablesTester::currentTableResults,
                      tablesTester::currentQuestionResults, tablesTester::wordsearchQuestions,
                      tablesTester::wordSearchWordsCounter}));
  }
}

void results::showRows(const RunRows& run) {
  component<ScrollView>("resultRows")
      .setRowCount(run.rows.size(), [&](GameObject& row, std::size_t index) {
        const ResultRow& result = run.rows[index];
        GameObject* mark = row.findDescendant("mark");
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

void results::showDay(const lettersModel& day) {
  showList("challengeRows");
  const int questions = choice::testSelected == "challenge" ? kSpellingQuestions : kMathsQuestions;
  std::vector<BoardRow> rows;
  for (const std::string& score : day.score) {
    if (rows.size() == kMostBoardRows) break;
    if (auto row = boardRow(score, questions)) rows.push_back(std::move(*row));
  }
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

void results::viewYesterdaysResults() {
  object("yesterdaysResults").setActive(false);
  object("todaysResults").setActive(true);
  showDay(challengeData[1]);
}

void results::viewBestPlayers() {
  object("bestPlayersButton").setActive(false);
  viewibgBestPlayers = true;
  object("weeklybestplayer").setActive(true);
  object("selectListText").setActive(false);
  const std::string& kind = choice::tablesTypeSelected;
  showBannerTitle(kind == kAddition || kind == kSubtraction ? kind : "multiplication");
  populate();
}

// --- Database reads ------------------------------------------------------------------------------

void results::startDayRead() {
  reads_->finished = false;
  RealtimeDatabase* database = services().database;
  if (database == nullptr) {
    reads_->failed = reads_->finished = true;
    return;
  }
  const TimePoint now = services().clock->now();
  const year_month_day today = boardDay(now);
  const ChallengeKind kind = boardKind();
  const int level = choice::challengeLevel;
  const IsoWeek week = challengeWeek(now);
  const DatabasePath node =
      DatabasePath("Daily" + std::string(kindWord(kind)) + "Challenge") / level;
  Log& log = *services().log;
  std::string& weeklyField = weeklyBestField();
  // The continuation may run after the screen is gone: it reaches only the app state, the
  // database and the shared read state.
  database->read(node, [=, &log, &weeklyField, reads = reads_,
                        locale = services().deviceLocale](const DatabaseReply& reply) {
    if (!reply.ok) {
      log.error("The challenge board could not be read: " + reply.error);
      reads->failed = reads->finished = true;
      return;
    }
    const std::vector<DayGroup> groups = groupDays(reply.value, today);
    std::vector<std::optional<sys_days>> dates;
    for (const DayGroup& group : groups) dates.push_back(group.date);
    const auto plan = planDays(dates, sys_days{today});
    const TextCollator collator(locale);
    for (std::size_t at = 0; at < groups.size(); ++at) {
      const DayGroup& group = groups[at];
      if (plan[at] == DayUse::Today) challengeData[0] = parseDayBoard(group.players, collator);
      if (plan[at] == DayUse::Yesterday) challengeData[1] = parseDayBoard(group.players, collator);
      if (plan[at] != DayUse::Delete) continue;
      // Players of another year in a day node that holds today's are deleted one by one.
      if (group.wholeDay) {
        database->remove(node.storedChild(group.dayKey));
      } else {
        for (const auto& [player, entry] : group.players.items())
          database->remove((node / group.dayKey).storedChild(player));
      }
    }
    reads->finished = true;
    database->read(weeklyNode(kind, week.week),
                   [&weeklyField, level, week](const DatabaseReply& best) {
                     if (!best.ok) return;
                     if (const auto record = recordOfWeek(best.value, level, week))
                       weeklyField = *record;
                   });
  });
}

void results::startBestTimesRead() {
  reads_->finished = false;
  RealtimeDatabase* database = services().database;
  if (database == nullptr) {
    reads_->failed = reads_->finished = true;
    return;
  }
  Log& log = *services().log;
  database->read(
      bestTimesNode(choice::tablesTypeSelected, tablesTestSelection::tableNumber),
      [&log, reads = reads_, locale = services().deviceLocale](const DatabaseReply& reply) {
        std::vector<std::string> board;
        if (reply.ok)
          board = sortedBestTimes(reply.value, TextCollator(locale));
        else
          log.error("The best times could not be read: " + reply.error);
        mathsData = std::move(board);
        reads->failed = !reply.ok;
        reads->finished = true;
      });
}

// --- Frame ---------------------------------------------------------------------------------------

void results::update() {
  if (!challengeMode() && login::defaultcharacterloaded) {
    const bool full = object("onehundredpercent").activeSelf();
    const std::string animation = full ? "TK_turnR45" : "TK_idle3";
    if (animation != playingAnimation_) {
      playingAnimation_ = animation;
      if (Behaviour* avatar = scene().behaviourOfType("avatarButton"))
        if (const auto* change = avatar->handler("changeAction")) (*change)(animation);
    }
  }
  if (challengeMode()) fillWeeklyBanner();
  if ((challengeMode() || tablesTestSelection::viewingbestplayers) && !playerAdded &&
      finishedGettingData()) {
    playerAdded = true;
    populate();
  }
  shareWhenCaptured();
}

void results::fillWeeklyBanner() {
  const std::string& record = weeklyBestField();
  if (record == kNoWeeklyBest || gotweeklyplayer) return;
  gotweeklyplayer = true;
  const auto best = weeklyBest(record);
  if (!best) return;
  const int level = choice::challengeLevel;
  if (level >= 1 && level <= 3)
    component<Text>("weeklyText")
        .setText(scripts(kBannerEntries[static_cast<int>(boardKind())][level - 1]) + " " +
                 best->name);
  object("weeklyFlag").setActive(true);
  component<Image>("weeklyFlag").sprite = flagPicture(best->region);
}

// --- Navigation ----------------------------------------------------------------------------------

void results::backToSpellingLists() {
  tablesTestSelection::viewingbestplayers = false;
  login::postingMathResults = false;
  const std::string& test = choice::testSelected;
  if (login::playingAGame) {
    login::playingAGame = false;
    if (test == "provided") scene().loadScene("spellingLists");
    if (test == "custom") scene().loadScene("customSpellingLists");
    if (test == "tables") scene().loadScene("tablesMenu");
    return;
  }
  if (test == "provided") scene().loadScene("spellingLists");
  if (test == "tables") scene().loadScene("tablesTestSelection");
  if (test == "custom") scene().loadScene("customSpellingLists");
  if (test == "challenge" || test == "timestables") scene().loadScene("choice");
}

void results::changeUser() {
  tablesTestSelection::viewingbestplayers = false;
  login::postingMathResults = false;
  login::playingAGame = false;
  login::selectedChild.clear();
  scene().loadScene("login");
}

void results::gotoAvatarStore() {
  login::previousScene = scene().name();
  scene().loadScene("avatarStore");
}

void results::closeAlert() {
  object("alert").setActive(false);
}

// --- Sharing -------------------------------------------------------------------------------------

void results::checkWithParentsToShare() {
  askParents(scripts("Would you like to share spelling results?"));
}

void results::checkWithParentsToEmail() {
  askParents(scripts("Would you like to send spelling results by email?"));
}

void results::askParents(const std::string& question) {
  GameObject& alert = object("alert");
  alert.setActive(true);
  object("alertButton1").setActive(true);
  // One listener, however often the question is asked.
  Button& yes = component<Button>("alertButton1");
  yes.onClick.removeAllListeners();
  yes.onClick.addListener([this] { sendEmail(); });
  object("alertButton2").setActive(true);
  component<Text>("alertButton2Text").setText(scripts("No"));
  component<Text>("alertButton1Text").setText(scripts("Yes"));
  component<Text>("alertText").setText(question);
  parentalGate::guard(object("parentalAlert"), alert);
}

void results::sendEmail() {
  object("alert").setActive(false);
  if (tempPath.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(tempPath, ignored);
  startRoutine(takeScreenshot());
}

Routine results::takeScreenshot() {
  capture_ = services().capture->captureNextFrame(tempPath);
  co_await endOfFrame();
  takingScreenshot = true;
}

void results::shareWhenCaptured() {
  // The file is handed on only once the capture has written it whole.
  if (!takingScreenshot || tempPath.empty() || !capture_ || !capture_->written()) return;
  takingScreenshot = false;
  const std::string subject = scripts("Spelling Progress For") + " " + login::selectedChild;
  services().device->share(subject, subject, tempPath);
  services().log->info("shared");
}

}  // namespace quillby

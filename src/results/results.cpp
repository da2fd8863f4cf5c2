/*
 * Runs the results screen, which shows the results of one run, a challenge's daily boards or a
 * table's best times. On start it clears its flags, chooses the mode from selections shared with
 * other screens and begins the database reads that mode needs. Each frame it then checks whether
 * the read has finished, fills the rows once when it has, and shows the weekly best player as soon
 * as a record replaces the placeholder. The shared selections outlive the screen, so the ways out
 * to a menu or the login reset those that would steer the next visit.
 */
#include "results/results.hpp"

#include <filesystem>
#include <system_error>

#include "core/ChallengePost.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/ProvidedLevels.hpp"
#include "lists/spellingLists.hpp"
#include "maths/MathsQuestions.hpp"
#include "maths/tablesTestSelection.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "results/CountryFlags.hpp"

namespace quillby {
namespace {

// Marks a weekly record that has not been read yet: start writes it to all four fields and
// fillWeeklyBanner waits until the field differs from it.
constexpr const char* kNoWeeklyBest = "000000player AU";
constexpr const char* kScreenshotName = "Screenshot.png";
constexpr int kAvatarTipCoins = 50;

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
    // Only the end of the key is compared, so whatever stands before "ProvidedWords" makes no
    // difference. A key that matches no level gives an empty title.
    const std::string ending =
        "ProvidedWords" + std::string(providedLevels()[static_cast<std::size_t>(level)].levelWord);
    if (progressKey.ends_with(ending))
      return fillPlaceholder(text.text("Scripts", "levelWords"), "level",
                             providedLevelName(text, level));
  }
  return {};
}

}  // namespace

// start replaces challengeData only in challenge mode, while this empties both whatever the mode.
void results::resetAppState() {
  challengeData = {};
  mathsData.clear();
}

results::results() {
  // Handlers are reached by name, as update reaches "changeAction" on the avatar button, so these
  // strings have to stay the same even if a method is renamed.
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

// start sets the flag to false before any read begins, and update asks for it each frame.
bool results::finishedGettingData() const {
  return reads_->finished;
}

bool results::challengeMode() const {
  // "timestables" stands for the addition and subtraction challenges too; boardKind tells them
  // apart.
  return choice::testSelected == "challenge" || choice::testSelected == "timestables";
}

ChallengeKind results::boardKind() const {
  // The test is asked first because the tables type has no bearing on a spelling challenge. Any
  // type other than addition and subtraction, advanced tables included, counts as multiplication.
  if (choice::testSelected == "challenge") return ChallengeKind::Spelling;
  const std::string& kind = choice::tablesTypeSelected;
  if (kind == kAddition) return ChallengeKind::Addition;
  if (kind == kSubtraction) return ChallengeKind::Subtraction;
  return ChallengeKind::Multiplication;
}

// Returns the shared field itself and not a copy, so the caller sees the current record each time
// it asks.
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
  // Must come before the reads below are started: a flag left over from an earlier read would make
  // update fill the rows too soon.
  reads_->finished = false;
  mathsData.clear();
  component<Text>("currentUserText").setText(login::selectedChild);
  playerAdded = false;
  object("onehundredpercent").setActive(false);
  object("alert").setActive(false);
  showList("resultRows");

  // This mode leaves start early, so the coins, the title, the screenshot clean-up and the
  // populate call below are all skipped; update fills the rows when the read is done.
  if (tablesTestSelection::viewingbestplayers) {
    setUpBestPlayersMode();
    return;
  }
  if (login::postingMathResults) {
    considerAvatarTip();
    startBestTimesRead();
  }
  object("bestPlayersButton").setActive(login::postingMathResults);
  // Stored per child, with the name as the start of the key. The default 0 lies outside 1 to 3, so
  // fillWeeklyBanner then sets no text.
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
    // All four are reset, and before the read starts, so that a record from an earlier visit is
    // not shown as this one's and a new one is not overwritten.
    for (std::string* field :
         {&login::bestWeeklySpellingChallengePlayer,
          &login::bestWeeklyMultiplicationChallengePlayer,
          &login::bestWeeklyAdditionChallengePlayer, &login::bestWeeklySubtractionChallengePlayer})
      *field = kNoWeeklyBest;
    // Both days start with the no-player entry, so the boards have something to hold until the
    // read answers.
    challengeData = {defaultLettersModel(), defaultLettersModel()};
    showList("challengeRows");
    startDayRead();
  }

  tempPath = (services().dataFolder / kScreenshotName).string();
  // With an error code, remove does not throw if the old picture cannot be deleted, and a missing
  // picture is no error at all.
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
  // The spelling challenge waits for update to fill its rows. A "timestables" challenge is filled
  // here and again by update once its read has finished, since playerAdded is still false.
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
  // These two kinds serve as their own "Scripts" entry; the basic tables keep "multiplication".
  if (kind == kAddition || kind == kSubtraction) kindEntry = kind;
  if (kind == kAdvancedTables) {
    kindEntry = "advanced";
    // Has to follow the start of the read, because from here on tableNumber holds the table's
    // value and no longer its index. The banner below shows the value.
    tablesTestSelection::tableNumber = advancedTableValue(tablesTestSelection::tableNumber);
  }
  showBannerTitle(kindEntry);
}

void results::showBannerTitle(const std::string& kindEntry) {
  // This banner names a table and not a player, so there is no region to show.
  object("weeklyFlag").setActive(false);
  component<Text>("weeklyText")
      .setText(scripts("Best Times for") + " " + scripts(kindEntry) + " " +
               std::to_string(tablesTestSelection::tableNumber));
}

void results::considerAvatarTip() {
  // Exactly 50 coins are not enough; the tip needs 51. The shared flag keeps it from being shown
  // again on a later visit.
  if (login::coinsCounter > kAvatarTipCoins && !login::avatarInstructionsShown) {
    object("avatarInstructions").setActive(true);
    login::avatarInstructionsShown = true;
  }
}

// --- Frame ---------------------------------------------------------------------------------------

void results::update() {
  if (!challengeMode() && login::defaultcharacterloaded) {
    // The full-marks picture doubles as the state here: the avatar's animation follows whether it
    // is showing.
    const bool full = object("onehundredpercent").activeSelf();
    const std::string animation = full ? "TK_turnR45" : "TK_idle3";
    // Passed on only when it changes, so the avatar is not told to start the same animation again
    // in every frame.
    if (animation != playingAnimation_) {
      playingAnimation_ = animation;
      if (Behaviour* avatar = scene().behaviourOfType("avatarButton"))
        if (const auto* change = avatar->handler("changeAction")) (*change)(animation);
    }
  }
  if (challengeMode()) fillWeeklyBanner();
  if ((challengeMode() || tablesTestSelection::viewingbestplayers) && !playerAdded &&
      finishedGettingData()) {
    // Set before filling, so the rows are filled from here only once per visit.
    playerAdded = true;
    populate();
  }
  shareWhenCaptured();
}

void results::fillWeeklyBanner() {
  const std::string& record = weeklyBestField();
  if (record == kNoWeeklyBest || gotweeklyplayer) return;
  // Set before the record is parsed, so a record that cannot be read is tried once and not in
  // every frame.
  gotweeklyplayer = true;
  const auto best = weeklyBest(record);
  if (!best) return;
  const int level = choice::challengeLevel;
  // Keeps level - 1 inside the table's three columns. The row is the number of the ChallengeKind,
  // so the order of kBannerEntries must follow that enum.
  if (level >= 1 && level <= 3)
    component<Text>("weeklyText")
        .setText(scripts(kBannerEntries[static_cast<int>(boardKind())][level - 1]) + " " +
                 best->name);
  // The flag appears for any readable record, even when the level gives no banner text.
  object("weeklyFlag").setActive(true);
  component<Image>("weeklyFlag").sprite = flagPicture(best->region);
}

// --- Navigation ----------------------------------------------------------------------------------

void results::backToSpellingLists() {
  // start looks at this flag first, so if it stayed set the next results would open as a best
  // times board.
  tablesTestSelection::viewingbestplayers = false;
  login::postingMathResults = false;
  const std::string& test = choice::testSelected;
  // A game returns to where games are chosen and a test to where tests are: for "tables" that is
  // "tablesMenu" after a game and "tablesTestSelection" after a test.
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
  // The name also forms the preference key of the challenge level, so it is cleared before another
  // child logs in.
  login::selectedChild.clear();
  scene().loadScene("login");
}

void results::gotoAvatarStore() {
  // Noted before the scene changes, while name() still gives this one. The mode flags are left as
  // they are, unlike in the two exits above.
  login::previousScene = scene().name();
  scene().loadScene("avatarStore");
}

void results::closeAlert() {
  object("alert").setActive(false);
}

}  // namespace quillby

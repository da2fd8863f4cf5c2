/*
 * Fills the table choice with the child's best times and passes the chosen table on through static
 * members, which outlive the change of scene. On start it reads the times for the selected child
 * and kind, then shows times, signs and, for the advanced kind, other labels. A tapped table loads
 * its game times and opens the maths screen, while the best players button opens the results. The
 * child and the kind must therefore be set before this screen starts.
 */
#include "maths/tablesTestSelection.hpp"

#include <charconv>
#include <string>

#include "games/BestGameTimes.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "maths/MathsQuestions.hpp"
#include "maths/tablesMenu.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"
#include "platform/prefs/ArrayPrefs.hpp"

namespace quillby {
namespace {

constexpr int kTables = 12;
constexpr int kGames = 6;

// The table a button carries in its tag; 0 when the tag is not a whole number.
int tableOf(const GameObject& button) {
  const std::string& tag = button.tag();
  int table = 0;
  // Leaves the 0 in place when the tag does not begin with a number.
  std::from_chars(tag.data(), tag.data() + tag.size(), table);
  return table;
}

std::string table(const char* part, int number) {
  return part + std::to_string(number);
}

}  // namespace

tablesTestSelection::tablesTestSelection() {
  handle("tableNumberSelected", &tablesTestSelection::tableNumberSelected);
  handle("viewBestPlayers", &tablesTestSelection::viewBestPlayers);
  handle("backToTables", &tablesTestSelection::backToTables);
  handle("changeUser", &tablesTestSelection::changeUser);
  handle("gotoAvatarStore", &tablesTestSelection::gotoAvatarStore);
}

void tablesTestSelection::start() {
  showChildCard("currentUser");
  // The maths screen saves a new best time under this same key, so the two must stay alike.
  bestTimes =
      storedBestTimes(ArrayPrefs(*services().prefs, *services().log),
                      login::selectedChild + "bestTimes" + choice::tablesTypeSelected, kTables);
  // Gives every table an entry, so that the lookups by t - 1 stay in range however many times were
  // stored.
  bestTimes.resize(kTables, kNoBestTime);
  bestGameTimes.assign(kGames, 0);
  showBestTimes();
  showSigns();
  if (choice::tablesTypeSelected == kAdvancedTables) showAdvancedTables();
}

void tablesTestSelection::showBestTimes() {
  // The advanced kind uses only the first seven entries, one for each index.
  const int shown = choice::tablesTypeSelected == kAdvancedTables ? kAdvancedTableCount : kTables;
  for (int t = 1; t <= shown; ++t) {
    const int best = bestTimes[static_cast<std::size_t>(t - 1)];
    if (best == kNoBestTime) continue;
    object(table("completed", t)).setActive(true);
    component<Text>(table("bestTime", t)).setText(std::to_string(best));
  }
}

// Each table shows the sign of its kind: times, plus or minus.
void tablesTestSelection::showSigns() {
  // The position of the sign among the children: 0 is times, which both the basic and the advanced
  // tables keep.
  std::size_t sign = 0;
  if (choice::tablesTypeSelected == kAddition) sign = 1;
  if (choice::tablesTypeSelected == kSubtraction) sign = 2;
  for (int t = 1; t <= kTables; ++t) {
    GameObject& signs = object(table("number", t) + "signs");
    for (std::size_t i = 0; i < signs.children().size(); ++i)
      signs.children()[i]->setActive(i == sign);
  }
}

// Seven tables, labelled by their values.
void tablesTestSelection::showAdvancedTables() {
  for (int t = 1; t <= kAdvancedTableCount; ++t)
    component<Text>(table("test", t)).setText(std::to_string(advancedTableValue(t)));
  // The buttons past the seventh have no advanced table behind them.
  for (const char* button : {"eight", "nine", "ten", "eleven", "twelve"})
    object(button).setActive(false);
}

void tablesTestSelection::tableNumberSelected(GameObject& button) {
  tableNumber = tableOf(button);
  // This must come before the number is turned into a value, because the key carries the index:
  // advanced button 3 reads the key ending in 3, and only then does the table become 25.
  bestGameTimes = storedBestTimes(ArrayPrefs(*services().prefs, *services().log),
                                  login::selectedChild + "bestGameTimes" +
                                      choice::tablesTypeSelected + std::to_string(tableNumber),
                                  kGames);
  bestGameTimes.resize(kGames, kNoBestTime);
  if (choice::tablesTypeSelected == kAdvancedTables)
    tableNumber = advancedTableValue(tableNumber);
  scene().loadScene("TablesTester");
}

void tablesTestSelection::viewBestPlayers(GameObject& button) {
  viewingbestplayers = true;
  // Unlike the way into the maths screen, this keeps an advanced table's index, which is what the
  // best times are filed under.
  tableNumber = tableOf(button);
  scene().loadScene("results");
}

void tablesTestSelection::backToTables() {
  scene().loadScene("tablesMenu");
}

void tablesTestSelection::changeUser() {
  leaveForLogin();
}

void tablesTestSelection::gotoAvatarStore() {
  leaveForAvatarStore();
}

}  // namespace quillby

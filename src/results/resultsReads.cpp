// The results screen's database reads: the day's and yesterday's challenge players with the
// week's best player, and a table's best times; old days' players are deleted on the way.

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "core/ChallengePost.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "maths/MathsRecords.hpp"
#include "maths/tablesTestSelection.hpp"
#include "platform/database/RealtimeDatabase.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/Log.hpp"
#include "platform/localization/Collation.hpp"
#include "results/BestTimesBoard.hpp"
#include "results/results.hpp"

namespace quillby {
namespace {

using namespace std::chrono;

// The board's today: the day the hub or the challenge took, so that the board and the post agree;
// else the clock's UTC date.
year_month_day boardDay(TimePoint now) {
  const year_month_day clockDay{floor<days>(now)};
  if (login::dayOfYear == 0) return clockDay;
  const year dayYear = login::yearOfDay != 0 ? year{login::yearOfDay} : clockDay.year();
  return year_month_day{sys_days{dayYear / January / 1} + days{login::dayOfYear - 1}};
}

}  // namespace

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
  const DatabasePath node = dailyLevelNode(kind, level);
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

}  // namespace quillby

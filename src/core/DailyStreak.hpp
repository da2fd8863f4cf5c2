#pragma once

#include <string>
#include <vector>

#include "platform/engine/Clock.hpp"

namespace quillby {

// Whether a hub visit on `today` continues the streak of a child whose last visit fell on
// `lastVisit` (days of the year, the year not stored; 0 means the child has no visit yet): only the
// next day number does, so 1 January starts a new streak.
bool continuesStreak(int lastVisit, int today);

// The streak dates list: `cells` dates counted back from today's day of the year in `year`,
// each "d.M.yyyy" (no leading zeros); counting back past 1 January gives dates of the year before.
std::vector<std::string> streakDates(int today, int year, int cells);
// The same list from `now`: its UTC day of the year and the UTC year of that same date, so that
// the hours around New Year never pair this year's day with next year's number.
std::vector<std::string> streakDates(TimePoint now, int cells);

}  // namespace quillby

#pragma once

#include <string>
#include <vector>

#include "platform/engine/Clock.hpp"

namespace quillby {

// The UTC calendar year of `when`.
int utcYear(TimePoint when);
// The year of `when` in the device's own time zone.
int localYear(TimePoint when);
bool isLeapYear(int year);

// Whether a hub visit on `today` continues the streak of a child whose last visit fell on
// `lastVisit` (days of the year, the year not stored; 0 means the child has no visit yet). The day
// after the last day of the previous year counts as the next day, so 1 January continues a streak
// of 31 December.
bool continuesStreak(int lastVisit, int today, int todayYear);

// The streak dates list: `cells` dates counted back from today's day of the year in `year`,
// each "d.M.yyyy" (no leading zeros); counting back past 1 January gives dates of the year before.
std::vector<std::string> streakDates(int today, int year, int cells);

}  // namespace quillby

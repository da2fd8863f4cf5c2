#include "core/DailyStreak.hpp"

#include <chrono>

namespace quillby {
namespace {

using namespace std::chrono;

year_month_day utcDate(TimePoint when) {
  return year_month_day{floor<days>(when)};
}

}  // namespace

bool continuesStreak(int lastVisit, int today) {
  // Only day numbers are stored, not years, so a visit on 1 January never continues a streak
  // (nor could a visit a year and a day later be told from the next day).
  return lastVisit >= 1 && today == lastVisit + 1;
}

std::vector<std::string> streakDates(int today, int year, int cells) {
  std::vector<std::string> dates;
  const sys_days firstOfYear{std::chrono::year{year} / January / 1};
  int day = today;
  for (int cell = 0; cell < cells; ++cell) {
    --day;
    const year_month_day date{firstOfYear + days{day}};
    dates.push_back(std::to_string(static_cast<unsigned>(date.day())) + "." +
                    std::to_string(static_cast<unsigned>(date.month())) + "." +
                    std::to_string(static_cast<int>(date.year())));
  }
  return dates;
}

std::vector<std::string> streakDates(TimePoint now, int cells) {
  return streakDates(utcDayOfYear(now), utcYear(now), cells);
}

}  // namespace quillby

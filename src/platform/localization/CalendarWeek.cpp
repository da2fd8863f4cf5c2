#include "platform/localization/CalendarWeek.hpp"

namespace quillby {

using namespace std::chrono;

int weekOfYear(year_month_day date, const WeekCulture& culture) {
  const sys_days firstOfYear{date.year() / January / 1};
  const int dayIndex = (sys_days{date} - firstOfYear).count();  // 0 for 1 January
  // Days from the start of the week that holds 1 January to 1 January.
  const int lead = static_cast<int>((weekday{firstOfYear} - culture.firstDay).count());
  int weekOneStart = -lead;  // day index where week 1 begins; may lie in the year before
  if (culture.rule == WeekRule::FirstFullWeek && lead != 0) weekOneStart = 7 - lead;
  if (culture.rule == WeekRule::FirstFourDayWeek && 7 - lead < 4) weekOneStart = 7 - lead;
  if (dayIndex < weekOneStart)
    return weekOfYear(year_month_day{date.year() - years{1}, December, day{31}}, culture);
  return (dayIndex - weekOneStart) / 7 + 1;
}

IsoWeek isoWeek(year_month_day date) {
  // The week belongs to the year of its Thursday.
  const sys_days day{date};
  const sys_days thursday = day - (weekday{day} - Monday) + days{3};
  const year thursdayYear = year_month_day{thursday}.year();
  const int dayIndex = (thursday - sys_days{thursdayYear / January / 1}).count();
  return {static_cast<int>(thursdayYear), dayIndex / 7 + 1};
}

}  // namespace quillby

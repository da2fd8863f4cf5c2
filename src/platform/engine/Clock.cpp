/*
 * Turns UTC times into calendar numbers and parses UTC text. The parser reads number groups at
 * fixed positions and writes its result only after every check has passed.
 */
#include "platform/engine/Clock.hpp"

#include <charconv>
#include <string_view>

namespace quillby {
namespace {

// `from_chars` may stop early: "7-" read as two digits gives 7 but ends after one character, so it
// is refused.
bool readNumber(std::string_view text, std::size_t at, std::size_t digits, int& value) {
  if (at + digits > text.size()) return false;
  const char* first = text.data() + at;
  auto [end, error] = std::from_chars(first, first + digits, value);
  return error == std::errc() && end == first + digits;
}

}  // namespace

int utcDayOfYear(TimePoint when) {
  // `floor` rounds to the earlier day for times before 1970 too, where a cast would round towards
  // 1970.
  const auto day = std::chrono::floor<std::chrono::days>(when);
  const std::chrono::year_month_day date{day};
  const std::chrono::sys_days newYear{date.year() / std::chrono::January / 1};
  // The first of February is 31 days after new year, which gives 32.
  return static_cast<int>((day - newYear).count()) + 1;
}

int utcYear(TimePoint when) {
  return static_cast<int>(
      std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(when)}.year());
}

bool parseUtcTime(std::string_view text, TimePoint& result) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The length is tested before `text[4]` and `text[7]` are read.
  if (!readNumber(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || text[7] != '-' ||
      !readNumber(text, 5, 2, month) || !readNumber(text, 8, 2, day))
    return false;
  if (text.size() > 10) {
    if (text.size() < 19 || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' ||
        text[16] != ':' || !readNumber(text, 11, 2, hour) || !readNumber(text, 14, 2, minute) ||
        !readNumber(text, 17, 2, second))
      return false;
    const auto rest = text.substr(19);
    if (!rest.empty() && rest != "Z") return false;
  }
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(day)};
  // `ok()` refuses dates such as 30 February.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return false;
  result = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
  return true;
}

}  // namespace quillby

#include "core/populate.hpp"

#include <algorithm>
#include <cmath>

#include "core/Counters.hpp"
#include "core/DailyStreak.hpp"
#include "core/choice.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"

namespace quillby {
namespace {

constexpr float kGap = 10;

}  // namespace

void populate::start() {
  GameObject* cell = gameObject().findChild("resultCell");
  if (cell == nullptr) {
    scene().reportError("the streak dates list has no \"resultCell\" template");
    return;
  }
  const TimePoint now = services().clock->now();
  day_ = utcDayOfYear(now);
  // A streak never runs past a year (1 January starts a new one); a stored count beyond that
  // still shows a year of dates, not millions.
  constexpr int kMostCells = 367;
  const int cells = std::clamp(addToCount(choice::consecutiveDays, 1), 0, kMostCells);
  const auto dates = streakDates(now, cells);
  for (std::size_t index = 0; index < dates.size(); ++index) {
    GameObject& copy = scene().instantiate(*cell, gameObject());
    placeCell(copy, index);
    --day_;
    if (Text* label = copy.getInChildren<Text>()) label->setText(dates[index]);
  }
}

void populate::placeCell(GameObject& copy, std::size_t index) const {
  // Cells run in rows from the template's place, left to right; cells past the list's last row
  // are kept but not shown, so a long streak shows its most recent days.
  RectTransform& rect = copy.rect();
  const float width = rect.offsetMax.x - rect.offsetMin.x;
  const float height = rect.offsetMax.y - rect.offsetMin.y;
  const Rect list = scene().rectOf(gameObject());
  const auto columns =
      static_cast<std::size_t>(std::max(1.0f, std::floor((list.width + kGap) / (width + kGap))));
  const auto rows =
      static_cast<std::size_t>(std::max(1.0f, std::floor((list.height + kGap) / (height + kGap))));
  const float dx = static_cast<float>(index % columns) * (width + kGap);
  const float dy = static_cast<float>(index / columns) * (height + kGap);
  rect.offsetMin = {rect.offsetMin.x + dx, rect.offsetMin.y + dy};
  rect.offsetMax = {rect.offsetMax.x + dx, rect.offsetMax.y + dy};
  copy.setActive(index < columns * rows);
}

}  // namespace quillby

#include "platform/desktop/DrawList.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillby {

// Shared edges count as inside, but an empty rect contains nothing, so an empty cover hides no
// command.
bool PixelRect::contains(const PixelRect& other) const {
  return !empty() && other.x >= x && other.y >= y && other.x + other.width <= x + width &&
         other.y + other.height <= y + height;
}

bool PixelRect::intersects(const PixelRect& other) const {
  return !empty() && !other.empty() && other.x < x + width && x < other.x + other.width &&
         other.y < y + height && y < other.y + other.height;
}

PixelRect PixelRect::united(const PixelRect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  const int left = std::min(x, other.x), top = std::min(y, other.y);
  const int right = std::max(x + width, other.x + other.width);
  const int bottom = std::max(y + height, other.y + other.height);
  return {left, top, right - left, bottom - top};
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
  const int left = std::max(x, other.x), top = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int bottom = std::min(y + height, other.y + other.height);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

namespace {

// A fill of a fully clear colour (the rect of an invisible area that takes presses) leaves every
// pixel as it was: it is not drawn, and adding or removing it changes nothing on screen.
bool paintsNothing(const DrawCommand& command) {
  return command.texture == nullptr && command.vertices.empty() && (command.colour & 0xFF) == 0;
}

}  // namespace

// A turned command's pixels lie around its target's corners turned about the pivot; the turn is
// taken both ways (which way the renderer turns does not matter then), with a margin for the
// renderer's rounding and the soft edge of its filtering.
PixelRect unclippedBounds(const DrawCommand& command) {
  const PixelRect& target = command.target;
  if (command.angle == 0) return target;
  constexpr int kMargin = 2;
  const double pivotX = target.x + (command.pivoted ? command.pivotX : target.width / 2.0);
  const double pivotY = target.y + (command.pivoted ? command.pivotY : target.height / 2.0);
  const double radians = command.angle * std::numbers::pi / 180;
  const double cosine = std::cos(radians), sine = std::abs(std::sin(radians));
  double left = pivotX, right = pivotX, top = pivotY, bottom = pivotY;
  for (const double x : {target.x - pivotX, target.x + target.width - pivotX})
    for (const double y : {target.y - pivotY, target.y + target.height - pivotY})
      for (const double turn : {sine, -sine}) {
        const double turnedX = pivotX + x * cosine - y * turn;
        const double turnedY = pivotY + x * turn + y * cosine;
        left = std::min(left, turnedX), right = std::max(right, turnedX);
        top = std::min(top, turnedY), bottom = std::max(bottom, turnedY);
      }
  const int x = static_cast<int>(std::floor(left)) - kMargin;
  const int y = static_cast<int>(std::floor(top)) - kMargin;
  return {x, y, static_cast<int>(std::ceil(right)) + kMargin - x,
          static_cast<int>(std::ceil(bottom)) + kMargin - y};
}

PixelRect bounds(const DrawCommand& command) {
  const PixelRect unclipped = unclippedBounds(command);
  return command.clipped ? unclipped.intersected(command.clip) : unclipped;
}

void DrawList::begin(int width, int height, std::uint32_t background) {
  if (currentShown_) current_.swap(shown_);
  currentShown_ = false;
  areas_.reset();
  current_.clear();
  clips_.clear();
  width_ = width;
  height_ = height;
  background_ = background;
}

void DrawList::add(DrawCommand command) {
  if (command.target.empty() || paintsNothing(command)) return;
  if (!clips_.empty()) {
    command.clipped = true;
    command.clip = clips_.back();
    command.opaque = command.opaque.intersected(command.clip);
  }
  if (!PixelRect{0, 0, width_, height_}.intersects(bounds(command))) return;
  areas_.reset();
  current_.push_back(std::move(command));
}

void DrawList::pushClip(const PixelRect& pixels) {
  // Each entry is already cut by those below it, so back() alone is the full clip and popClip()
  // brings the outer one back.
  clips_.push_back(clips_.empty() ? pixels : pixels.intersected(clips_.back()));
}

void DrawList::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

namespace {

// How far ahead the matching looks for a command added or removed, and how many areas a frame
// keeps apart before they are joined into one.
constexpr std::size_t kLookAhead = 16;
constexpr std::size_t kMostAreas = 24;

long long areaOf(const PixelRect& rect) {
  return static_cast<long long>(rect.width) * rect.height;
}

// Joins areas that overlap, or whose join costs no more pixels than the two apart, until none
// are left to join; past kMostAreas the rest go into one.
void join(std::vector<PixelRect>& areas) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t a = 0; a < areas.size() && !joined; ++a)
      for (std::size_t b = a + 1; b < areas.size() && !joined; ++b) {
        const PixelRect both = areas[a].united(areas[b]);
        if (areas[a].intersects(areas[b]) || areaOf(both) <= areaOf(areas[a]) + areaOf(areas[b])) {
          areas[a] = both;
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(b));
          joined = true;
        }
      }
  }
  if (areas.size() <= kMostAreas) return;
  PixelRect all;
  for (const PixelRect& area : areas) all = all.united(area);
  areas.assign(1, all);
}

}  // namespace

const std::vector<PixelRect>& DrawList::changedAreas() const {
  if (!areas_) areas_ = areasBetweenLists();
  return *areas_;
}

std::vector<PixelRect> DrawList::areasBetweenLists() const {
  const PixelRect window{0, 0, width_, height_};
  if (!shownValid_ || width_ != shownWidth_ || height_ != shownHeight_ ||
      background_ != shownBackground_)
    return {window};
  if (currentShown_) return {};
  std::vector<PixelRect> areas;
  const auto mark = [&](const DrawCommand& command) {
    const PixelRect area = bounds(command).intersected(window);
    if (!area.empty()) areas.push_back(area);
  };
  // The lists are matched in order: equal commands pair up; where they differ, a command of one
  // list found a little further on in the other makes the commands before it added or removed,
  // else the two differ in place.
  const auto aheadIn = [](const std::vector<DrawCommand>& list, std::size_t from,
                          const DrawCommand& command) {
    for (std::size_t d = 1; d <= kLookAhead && from + d < list.size(); ++d)
      if (list[from + d] == command) return d;
    return std::size_t{0};
  };
  std::size_t i = 0, j = 0;
  while (i < current_.size() && j < shown_.size()) {
    if (current_[i] == shown_[j]) {
      ++i, ++j;
      continue;
    }
    const std::size_t removed = aheadIn(shown_, j, current_[i]);
    const std::size_t added = aheadIn(current_, i, shown_[j]);
    if (removed != 0 && (added == 0 || removed <= added)) {
      for (; shown_[j] != current_[i]; ++j) mark(shown_[j]);
    } else if (added != 0) {
      for (; current_[i] != shown_[j]; ++i) mark(current_[i]);
    } else {
      mark(current_[i++]);
      mark(shown_[j++]);
    }
  }
  for (; i < current_.size(); ++i) mark(current_[i]);
  for (; j < shown_.size(); ++j) mark(shown_[j]);
  join(areas);
  return areas;
}

PixelRect DrawList::changedArea() const {
  PixelRect all;
  for (const PixelRect& area : changedAreas()) all = all.united(area);
  return all;
}

void DrawList::markShown() {
  currentShown_ = true;
  areas_.reset();
  shownWidth_ = width_;
  shownHeight_ = height_;
  shownBackground_ = background_;
  shownValid_ = true;
}

std::vector<const DrawCommand*> DrawList::visibleIn(const std::vector<PixelRect>& areas) const {
  std::vector<const DrawCommand*> shown;
  std::vector<PixelRect> covers;  // opaque rects of the commands after the one looked at
  for (auto it = current_.rbegin(); it != current_.rend(); ++it) {
    const PixelRect reach = bounds(*it);
    const auto reaches = [&reach](const PixelRect& area) { return area.intersects(reach); };
    const auto hides = [&reach](const PixelRect& cover) { return cover.contains(reach); };
    if (std::ranges::none_of(areas, reaches) || std::ranges::any_of(covers, hides)) continue;
    shown.push_back(&*it);
    if (!it->opaque.empty()) covers.push_back(it->opaque);
  }
  return {shown.rbegin(), shown.rend()};
}

}  // namespace quillby

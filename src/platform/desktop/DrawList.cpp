/*
 * Builds a frame as a list of commands and compares it with the list last shown, to find whether
 * and where the window needs redrawing. begin() empties the list, add() fills it under the clips
 * pushed so far, changed() and changedArea() compare it, visible() thins it for painting, and
 * markShown() makes it the list that later frames are compared with. Culling, changed areas and
 * hiding all rest on bounds(), so those bounds must take in each pixel a command can touch.
 */
#include "platform/desktop/DrawList.hpp"

#include <algorithm>
#include <cmath>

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

PixelRect unclippedBounds(const DrawCommand& command) {
  const PixelRect& target = command.target;
  if (command.angle == 0) return target;
  const double pivotX = target.x + (command.pivoted ? command.pivotX : target.width / 2.0);
  const double pivotY = target.y + (command.pivoted ? command.pivotY : target.height / 2.0);
  // The farthest corner from the pivot gives the radius the target can sweep at any angle. A 30 x
  // 40 target at 0,0 turned about its centre has farX 15 and farY 20, so hypot gives 25 and reach
  // is 26: a square from -11,-6 with sides of 53. The extra pixel allows for rounding.
  const double farX = std::max(pivotX - target.x, target.x + target.width - pivotX);
  const double farY = std::max(pivotY - target.y, target.y + target.height - pivotY);
  const int reach = static_cast<int>(std::ceil(std::hypot(farX, farY))) + 1;
  return {static_cast<int>(std::floor(pivotX)) - reach,
          static_cast<int>(std::floor(pivotY)) - reach, reach * 2 + 1, reach * 2 + 1};
}

}  // namespace

PixelRect bounds(const DrawCommand& command) {
  const PixelRect unclipped = unclippedBounds(command);
  return command.clipped ? unclipped.intersected(command.clip) : unclipped;
}

// The shown list is left alone, since changed() still has to compare the new one with it.
void DrawList::begin(int width, int height, std::uint32_t background) {
  current_.clear();
  clips_.clear();
  width_ = width;
  height_ = height;
  background_ = background;
}

void DrawList::add(DrawCommand command) {
  if (command.target.empty()) return;
  if (!clips_.empty()) {
    command.clipped = true;
    command.clip = clips_.back();
    // Nothing is painted outside the clip, so an uncut opaque rect would hide earlier commands
    // that are still in view.
    command.opaque = command.opaque.intersected(command.clip);
  }
  if (!PixelRect{0, 0, width_, height_}.intersects(bounds(command))) return;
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

bool DrawList::changed() const {
  return !shownValid_ || width_ != shownWidth_ || height_ != shownHeight_ ||
         background_ != shownBackground_ || current_ != shown_;
}

PixelRect DrawList::changedArea() const {
  const PixelRect window{0, 0, width_, height_};
  if (!shownValid_ || width_ != shownWidth_ || height_ != shownHeight_ ||
      background_ != shownBackground_)
    return window;
  const std::size_t common = std::min(current_.size(), shown_.size());
  std::size_t first = 0;
  while (first < common && current_[first] == shown_[first]) ++first;
  // Keeping first + last below the shorter length stops a command from being counted at both ends.
  // With A A shown and A A A new, first is 2 and last stays 0, so the third A is the difference.
  std::size_t last = 0;  // equal commands at the ends, after `first`
  while (first + last < common &&
         current_[current_.size() - 1 - last] == shown_[shown_.size() - 1 - last])
    ++last;
  PixelRect area;
  for (std::size_t i = first; i + last < current_.size(); ++i)
    area = area.united(bounds(current_[i]));
  // The old commands count too: where one moved or went away, its former pixels need repainting.
  for (std::size_t i = first; i + last < shown_.size(); ++i) area = area.united(bounds(shown_[i]));
  return area.intersected(window);
}

void DrawList::markShown() {
  // A copy, so that current_ can still be read until the next begin().
  shown_ = current_;
  shownWidth_ = width_;
  shownHeight_ = height_;
  shownBackground_ = background_;
  shownValid_ = true;
}

// The pointers lead into current_, so they hold only until begin() or add() changes it.
std::vector<const DrawCommand*> DrawList::visible() const {
  std::vector<const DrawCommand*> shown;
  shown.reserve(current_.size());
  std::vector<PixelRect> covers;  // opaque rects of the commands after the one looked at
  for (auto it = current_.rbegin(); it != current_.rend(); ++it) {
    bool hidden = false;
    const PixelRect reach = bounds(*it);
    // One cover must hide the whole command; two that hide it only together do not count, which
    // costs a needless draw but leaves the picture right.
    for (const PixelRect& cover : covers)
      if (cover.contains(reach)) {
        hidden = true;
        break;
      }
    if (hidden) continue;
    shown.push_back(&*it);
    if (!it->opaque.empty()) covers.push_back(it->opaque);
  }
  // Collected from the top down, so turned round to give the painting order.
  return {shown.rbegin(), shown.rend()};
}

}  // namespace quillby

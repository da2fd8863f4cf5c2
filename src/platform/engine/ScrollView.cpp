/*
 * Fills a column with rows cloned from a template, stacks them top to bottom and scrolls by
 * shifting the whole column. Scroll calls only change stored state; `layOut` then measures the
 * rows, clamps the offset to the new content height and moves the column and the bar. The free
 * functions run that pass over a scene's active views, find the view for a point or a key, and
 * test whether an object shows through the views around it.
 */
#include "platform/engine/ScrollView.hpp"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Scene.hpp"

namespace quillby {
namespace {

constexpr float kBarWidth = 8;
constexpr float kBarInset = 6;    // from the view's right edge
constexpr float kBarMargin = 12;  // from its top and bottom, clear of rounded corners
constexpr float kShortestBar = 40;

}  // namespace

GameObject& ScrollView::content() {
  if (GameObject* found = gameObject().findChild("content")) return *found;
  return gameObject().createChild("content");
}

GameObject* ScrollView::rowTemplate() {
  return content().findChild(templateName);
}

// Row indexes count only live, active children, so hiding a row shifts the index of those after
// it.
std::vector<GameObject*> ScrollView::rows() {
  std::vector<GameObject*> found;
  const GameObject* original = rowTemplate();
  for (const auto& child : content().children())
    if (child.get() != original && child->activeSelf() && !child->destroyed())
      found.push_back(child.get());
  return found;
}

// Reuses existing rows and binds each one again, kept or new. Without a template it returns false
// before touching any row.
bool ScrollView::setRowCount(std::size_t count, const RowBinder& bind) {
  GameObject* original = rowTemplate();
  if (original == nullptr) return false;
  original->setActive(false);
  std::vector<GameObject*> kept = rows();
  // Surplus rows go from the end: with 5 rows and a count of 3, indexes 3 and 4 are switched off,
  // which takes them out of `rows()` at once.
  for (std::size_t i = count; i < kept.size(); ++i) {
    kept[i]->setActive(false);
    kept[i]->destroy();
  }
  kept.resize(std::min(kept.size(), count));
  while (kept.size() < count) {
    GameObject& copy = content().addChild(original->clone());
    copy.setActive(true);
    kept.push_back(&copy);
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Names count from 1 while `bind` gets the index from 0.
    kept[i]->setName(templateName + std::to_string(i + 1));
    if (bind) bind(*kept[i], i);
  }
  return true;
}

// Climbs from a nested object to the direct child of the column; gives -1 outside it, and for the
// template or a hidden row.
int ScrollView::rowIndexOf(const GameObject& object) {
  const GameObject* column = &content();
  const GameObject* row = &object;
  while (row != nullptr && row->parent() != column) row = row->parent();
  if (row == nullptr) return -1;
  const auto all = rows();
  const auto at = std::find(all.begin(), all.end(), row);
  return at == all.end() ? -1 : static_cast<int>(at - all.begin());
}

float ScrollView::maxOffset() const {
  return std::max(0.0f, contentHeight_ - viewHeight_);
}

void ScrollView::scrollTo(float offset) {
  offset_ = std::clamp(offset, 0.0f, maxOffset());
}

// Scrolls by the last layout's positions, then keeps the index so that the next `layOut` repeats
// it with fresh ones.
void ScrollView::scrollToRow(std::size_t index) {
  showRow(index);
  rowToShow_ = index;
}

// Moves no further than needed: with a view height of 100 and offset 0, a row from 120 to 150
// gives offset 50.
void ScrollView::showRow(std::size_t index) {
  const auto all = rows();
  if (index >= all.size()) return;
  const RectTransform& rect = all[index]->rect();
  if (rect.offsetMin.y < offset_)
    scrollTo(rect.offsetMin.y);
  else if (rect.offsetMax.y > offset_ + viewHeight_)
    scrollTo(rect.offsetMax.y - viewHeight_);
}

Rect ScrollView::visibleRect(Rect rect) const {
  const Image* image = gameObject().get<Image>();
  const float inset = image != nullptr ? image->cornerRadius * 0.3f : 0;
  return {rect.x, rect.y + inset, rect.width, std::max(0.0f, rect.height - inset * 2)};
}

// A row is as tall as its rect's own size; rows are pinned to the top of the column.
float ScrollView::heightOf(const GameObject& row) {
  return std::max(0.0f, row.rect().offsetMax.y - row.rect().offsetMin.y);
}

void ScrollView::layOut(float height) {
  viewHeight_ = height;
  if (GameObject* original = rowTemplate()) original->setActive(false);
  // With padding 10, spacing 5 and rows of 30 and 40, the rows span 10 to 40 and 45 to 85, and the
  // content height is 95.
  float y = padding;
  bool first = true;
  for (GameObject* row : rows()) {
    if (!first) y += spacing;
    first = false;
    RectTransform& rect = row->rect();
    const float rowHeight = heightOf(*row);
    rect.anchorMin.y = rect.anchorMax.y = 0;
    rect.offsetMin.y = y;
    rect.offsetMax.y = y + rowHeight;
    y += rowHeight;
  }
  contentHeight_ = y + padding;
  // The content may have shrunk, so the old offset is clamped again. Both this and `showRow` need
  // the new `contentHeight_`.
  scrollTo(offset_);
  if (rowToShow_) showRow(*std::exchange(rowToShow_, std::nullopt));
  RectTransform& column = content().rect();
  column.anchorMin = {0, 0};
  column.anchorMax = {1, 0};
  column.offsetMin = {0, -offset_};
  column.offsetMax = {0, contentHeight_ - offset_};
  placeBar();
}

// The bar is an ordinary image child drawn over the content, so the theme's rounded shapes
// draw it and a press passes through it.
void ScrollView::placeBar() {
  GameObject* bar = gameObject().findChild("scrollBar");
  // Also guards the division below: when this holds, `maxOffset()` is above zero.
  const bool needed = contentHeight_ > viewHeight_ + 0.5f && viewHeight_ > 0;
  if (bar == nullptr) {
    if (!needed) return;
    bar = &gameObject().createChild("scrollBar");
    auto& image = bar->add<Image>();
    image.cornerRadius = kBarWidth / 2;
    image.raycastTarget = false;
  }
  bar->setActive(needed);
  if (!needed) return;
  if (auto* image = bar->get<Image>()) image->colour = barColour;
  const float track = viewHeight_ - kBarMargin * 2;
  // For a view of 424, content of 800 and offset 188: track 400, length 212, top 12 + 188 * 0.5 =
  // 106.
  const float length = std::max(kShortestBar, track * viewHeight_ / contentHeight_);
  const float top = kBarMargin + (track - length) * (offset_ / maxOffset());
  RectTransform& rect = bar->rect();
  rect.anchorMin = {1, 0};
  rect.anchorMax = {1, 0};
  rect.offsetMin = {-kBarInset - kBarWidth, top};
  rect.offsetMax = {-kBarInset, top + length};
}

bool ScrollView::scrollForKey(Key key) {
  switch (key) {
    case Key::PageUp:
      scrollPages(-1);
      return true;
    case Key::PageDown:
      scrollPages(1);
      return true;
    case Key::Home:
      scrollToStart();
      return true;
    case Key::End:
      scrollToEnd();
      return true;
    default:
      return false;
  }
}

void ScrollView::pointerDown(const PointerEvent&) {
  offsetAtPress_ = offset_;
}

void ScrollView::drag(const PointerEvent& event) {
  // Measured from the offset at the press, not the last drag: pressed at 100 and moved 30 down
  // gives 70, so the content follows the pointer.
  scrollTo(offsetAtPress_ - event.moved().y);
}

// A copy starts at the top with no pending row.
std::unique_ptr<Component> ScrollView::cloneFor(GameObject&) const {
  auto copy = std::make_unique<ScrollView>(*this);
  copy->offset_ = 0;
  copy->rowToShow_.reset();
  return copy;
}

namespace {

std::vector<ScrollView*> activeScrollViews(Scene& scene) {
  std::vector<ScrollView*> views = scene.all<ScrollView>();
  std::erase_if(views, [](ScrollView* view) { return !view->gameObject().activeInHierarchy(); });
  return views;
}

}  // namespace

void layOutScrollViews(Scene& scene) {
  for (ScrollView* view : activeScrollViews(scene))
    view->layOut(scene.rectOf(view->gameObject()).height);
}

// Views come in tree order, so one inside another comes after it; a view counts where the views
// around it let it be seen.
ScrollView* scrollViewAt(Scene& scene, Vec2 point) {
  ScrollView* innermost = nullptr;
  for (ScrollView* view : activeScrollViews(scene)) {
    bool seen = scene.rectOf(view->gameObject()).contains(point);
    for (const GameObject* up = view->gameObject().parent(); up != nullptr && seen;
         up = up->parent())
      if (const ScrollView* around = up->get<ScrollView>())
        seen = around->visibleRect(scene.rectOf(*up)).contains(point);
    if (seen) innermost = view;
  }
  return innermost;
}

// Partial overlap is enough, but each enclosing view must overlap the object; with none around it,
// the result is true.
bool withinScrollViews(const Scene& scene, const GameObject& object) {
  const Rect rect = scene.rectOf(object);
  for (const GameObject* up = object.parent(); up != nullptr; up = up->parent())
    if (const ScrollView* around = up->get<ScrollView>())
      if (!rect.intersects(around->visibleRect(scene.rectOf(*up)))) return false;
  return true;
}

// Away from every view, keys go to the sole active one; with several the choice is ambiguous, so
// none gets them.
ScrollView* scrollViewForKeys(Scene& scene, Vec2 pointer) {
  if (ScrollView* under = scrollViewAt(scene, pointer)) return under;
  const auto views = activeScrollViews(scene);
  return views.size() == 1 ? views.front() : nullptr;
}

}  // namespace quillby

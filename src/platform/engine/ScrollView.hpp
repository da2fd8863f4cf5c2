#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/InputEvent.hpp"
#include "platform/engine/PointerTarget.hpp"

namespace quillby {

class Scene;

// A clipped viewport over a column of rows. The rows are the active children of the object's
// child "content", stacked from the top in order, each as tall as its own rect and placed
// across as its rect says; the child of the content named `templateName` is the row template,
// kept hidden and copied by `setRowCount`. The view scrolls by a drag of its content, by the
// mouse wheel and by Page Up, Page Down, Home and End; a scroll bar shows while the content is
// taller than the view. The renderer clips the content to the view and skips rows outside it.
class ScrollView final : public Component, public PointerTarget {
 public:
  using RowBinder = std::function<void(GameObject& row, std::size_t index)>;

  std::string templateName = "row";
  float spacing = 8;  // between rows
  float padding = 0;  // above the first row and below the last
  float wheelStep = 96;
  Colour barColour{0.16f, 0.18f, 0.27f, 0.35f};

  // The column the rows live in; made when the layout has none.
  GameObject& content();
  GameObject* rowTemplate();
  // The rows in order: the content's active children but the template.
  std::vector<GameObject*> rows();
  // Makes the content hold `count` rows, each a copy of the template named after it with its
  // number from 1 ("row1", "row2"...). Rows already there are kept and rebound, extra ones are
  // removed; `bind` is called for every row with its index from 0. False without a template.
  bool setRowCount(std::size_t count, const RowBinder& bind = {});
  // The index of the row that is or holds `object`; -1 when it is in no row.
  int rowIndexOf(const GameObject& object);

  float offset() const { return offset_; }
  // Clamped to the content once it is laid out.
  void scrollTo(float offset);
  void scrollBy(float delta) { scrollTo(offset_ + delta); }
  // One view's height up or down (a negative `pages` goes up).
  void scrollPages(int pages) { scrollBy(pages * viewHeight_ * 0.9f); }
  void scrollToStart() { scrollTo(0); }
  void scrollToEnd() { scrollTo(maxOffset()); }
  // Scrolls the least that shows the whole row `index`, now and again once the rows are next
  // laid out, so that a row grown or added this frame comes into view whole.
  void scrollToRow(std::size_t index);
  float contentHeight() const { return contentHeight_; }
  float viewHeight() const { return viewHeight_; }
  float maxOffset() const;
  // Page Up, Page Down, Home and End; false for any other key.
  bool scrollForKey(Key key);

  // The part of the view's `rect` that shows the content: a little inside a rounded view's
  // corners, so that rows scrolled to its edge do not cover them.
  Rect visibleRect(Rect rect) const;

  // Places the rows, the content and the scroll bar for a view of `height`; the engine calls it
  // every frame after the behaviours have run.
  void layOut(float height);

  void pointerDown(const PointerEvent& event) override;
  void drag(const PointerEvent& event) override;
  bool takesDragsFromButtons() const override { return true; }

  std::unique_ptr<Component> cloneFor(GameObject& newOwner) const override;

 private:
  static float heightOf(const GameObject& row);
  void showRow(std::size_t index);
  void placeBar();

  float offset_ = 0;
  float offsetAtPress_ = 0;
  float contentHeight_ = 0;
  float viewHeight_ = 0;
  std::optional<std::size_t> rowToShow_;
};

// Lays out every active scroll view of the scene, outer ones before those inside them.
void layOutScrollViews(Scene& scene);
// The innermost active scroll view whose view holds `point`.
ScrollView* scrollViewAt(Scene& scene, Vec2 point);
// False when a scroll view around `object` has it scrolled wholly out of its view, where no one
// can see or press it.
bool withinScrollViews(const Scene& scene, const GameObject& object);
// Where the scroll keys go: the scroll view under the pointer, else the scene's only one.
ScrollView* scrollViewForKeys(Scene& scene, Vec2 pointer);

}  // namespace quillby

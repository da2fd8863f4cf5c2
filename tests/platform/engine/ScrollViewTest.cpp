#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Text.hpp"

namespace quillby {
namespace {

// A view with a 40-unit row template (inset 10 across) holding a label.
struct ListFixture {
  ListFixture() {
    // With a row height of 40, row n (from 0) starts at 10 + n * 45, which the offsets expected
    // below rest on.
    view.spacing = 5;
    view.padding = 10;
    GameObject& row = view.content().createChild("row");
    row.rect().offsetMin = {10, 0};
    row.rect().offsetMax = {-10, 40};
    row.createChild("label").add<Text>();
  }
  // Declared before `view`, whose initializer adds the component to it; both exist by the time the
  // constructor body runs.
  GameObject object{"list"};
  ScrollView& view = object.add<ScrollView>();
};

// Every row must have a "label" child with a Text, as neither lookup is checked for null.
std::vector<std::string> labelsOf(ScrollView& view) {
  std::vector<std::string> labels;
  for (GameObject* row : view.rows())
    labels.push_back(row->findChild("label")->get<Text>()->text());
  return labels;
}

// Writes the index counted from 0, whereas row names count from 1: the row labelled "1" is named
// "row2".
const ScrollView::RowBinder kNumbered = [](GameObject& row, std::size_t index) {
  row.findChild("label")->get<Text>()->setText(std::to_string(index));
};

TEST(ScrollViewTest, RowsAreCopiesOfTheTemplateKeptAndRenamedAsTheCountChanges) {
  ListFixture list;
  ASSERT_TRUE(list.view.setRowCount(3, kNumbered));
  EXPECT_EQ(labelsOf(list.view), (std::vector<std::string>{"0", "1", "2"}));
  GameObject* second = list.view.rows()[1];
  EXPECT_EQ(second->name(), "row2");
  EXPECT_FALSE(list.view.rowTemplate()->activeSelf());

  list.view.setRowCount(5, kNumbered);
  EXPECT_EQ(list.view.rows()[1], second);  // kept, not made again
  EXPECT_EQ(list.view.rows().back()->name(), "row5");

  // No binder is passed, so the rows that stay keep what they show. The child count is read only
  // after the sweep, so nothing is asked of the removed rows' objects before it.
  list.view.setRowCount(2);
  EXPECT_EQ(list.view.rows().size(), 2u);
  list.object.sweepDestroyed();
  EXPECT_EQ(list.view.content().childCount(), 3u);  // the template and two rows

  // An object inside a row counts as that row; the template and objects outside the rows give -1.
  EXPECT_EQ(list.view.rowIndexOf(*second->findChild("label")), 1);
  EXPECT_EQ(list.view.rowIndexOf(*list.view.rowTemplate()), -1);
  EXPECT_EQ(list.view.rowIndexOf(list.object), -1);
}

TEST(ScrollViewTest, WithoutATemplateNoRowsAreMade) {
  GameObject object("list");
  auto& view = object.add<ScrollView>();
  EXPECT_FALSE(view.setRowCount(3));
  EXPECT_TRUE(view.rows().empty());
}

TEST(ScrollViewTest, RowsStackFromTheTopAndTheOffsetStaysWithinTheContent) {
  ListFixture list;
  list.view.setRowCount(10);
  list.view.layOut(100);
  // 10 rows of 40, 9 gaps of 5 and 10 above and below.
  EXPECT_FLOAT_EQ(list.view.contentHeight(), 10 * 40 + 9 * 5 + 20);
  const Rect view{0, 0, 300, 100};
  // Resolved in two steps, the content within the view and then the row within the content, while
  // the offset is still 0.
  const Rect third = list.view.rows()[2]->rect().resolve(list.view.content().rect().resolve(view));
  EXPECT_FLOAT_EQ(third.y, 10 + 2 * 45);
  EXPECT_FLOAT_EQ(third.height, 40);
  EXPECT_FLOAT_EQ(third.x, 10);  // placed across as the template says
  EXPECT_FLOAT_EQ(third.width, 280);

  list.view.scrollTo(1e6);
  // The furthest offset puts the content's end at the view's lower edge: 465 - 100 = 365.
  EXPECT_FLOAT_EQ(list.view.offset(), 465 - 100);
  list.view.scrollBy(-1e6);
  EXPECT_FLOAT_EQ(list.view.offset(), 0);
  list.view.scrollToRow(5);  // row 5 ends at 10 + 5 * 45 + 40 = 275
  EXPECT_FLOAT_EQ(list.view.offset(), 175);
  // Row 1 starts at 10 + 45 = 55, above the current offset of 175, so the view moves up just to
  // its top edge.
  list.view.scrollToRow(1);
  EXPECT_FLOAT_EQ(list.view.offset(), 55);

  // Fewer rows: the offset comes back within the shorter content at the next layout.
  list.view.scrollToEnd();
  list.view.setRowCount(3);
  list.view.layOut(100);
  // Three rows make a content of 150, so the old offset of 365 comes back to 50.
  EXPECT_FLOAT_EQ(list.view.offset(), 3 * 40 + 2 * 5 + 20 - 100);
}

// A row that grows (a row's options folding out) or is added in the frame it is asked for is
// not laid out yet: the content is still its old height, so it is brought in whole once it is.
TEST(ScrollViewTest, ARowGrownOrAddedBeforeTheLayoutIsBroughtInWholeOnceLaidOut) {
  ListFixture list;
  list.view.setRowCount(5);
  list.view.layOut(100);
  list.view.scrollToEnd();  // content 10 + 5 * 40 + 4 * 5 + 10 = 240
  ASSERT_FLOAT_EQ(list.view.offset(), 140);

  GameObject& last = *list.view.rows().back();
  last.rect().offsetMax.y = last.rect().offsetMin.y + 140;  // 100 units taller
  list.view.scrollToRow(4);
  list.view.layOut(100);
  EXPECT_FLOAT_EQ(list.view.offset(), 230);  // the row ends at 190 + 140, shown down to there

  list.view.setRowCount(8);
  list.view.scrollToRow(7);
  list.view.layOut(100);
  const RectTransform& added = list.view.rows()[7]->rect();
  EXPECT_FLOAT_EQ(list.view.offset(), added.offsetMax.y - 100);
  // The request is done once: scrolling away afterwards stays where it was put.
  list.view.scrollToStart();
  list.view.layOut(100);
  EXPECT_FLOAT_EQ(list.view.offset(), 0);
}

TEST(ScrollViewTest, TheBarShowsOnlyWhileTheContentIsTallerAndFollowsTheOffset) {
  ListFixture list;
  // One row makes a content of 60, less than the view's 100. The bar may be missing or hidden;
  // both pass.
  list.view.setRowCount(1);
  list.view.layOut(100);
  const GameObject* bar = list.object.findChild("scrollBar");
  EXPECT_TRUE(bar == nullptr || !bar->activeSelf());

  list.view.setRowCount(20);
  list.view.layOut(100);
  // Looked up again, since the first lookup may have given null.
  bar = list.object.findChild("scrollBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_FALSE(bar->get<Image>()->raycastTarget);
  const float topAtStart = bar->rect().offsetMin.y;
  list.view.scrollToEnd();
  // The bar's place is compared only after another layout, the offset having changed since the
  // last one.
  list.view.layOut(100);
  EXPECT_GT(bar->rect().offsetMin.y, topAtStart);
  EXPECT_LE(bar->rect().offsetMax.y, 100);
}

}  // namespace
}  // namespace quillby

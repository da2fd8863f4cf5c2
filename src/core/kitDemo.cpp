/*
 * Fills a numbered list and a lettered board, and writes what is picked or dragged into one status
 * text. The row count must be configured before start() builds the list.
 */
#include "core/kitDemo.hpp"

#include "platform/engine/Line.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Text.hpp"

namespace quillby {

kitDemo::kitDemo() {
  handle("rowPicked", &kitDemo::rowPicked);
  handle("tilePressed", &kitDemo::tilePressed);
  handle("tileEntered", &kitDemo::tileEntered);
  handle("tileReleased", &kitDemo::tileReleased);
}

void kitDemo::configure(const BehaviourFields& fields) {
  // std::stoul throws on a value that does not start with a number.
  if (auto rows = fields.find("rows"); rows != fields.end())
    rowCount_ = static_cast<std::size_t>(std::stoul(rows->second));
}

void kitDemo::start() {
  list_ = &component<ScrollView>("listView");
  trace_ = &component<Line>("trace");
  status_ = &component<Text>("status");
  // Rows are indexed from 0 but labelled from 1, which is why rowPicked() also adds 1.
  list_->setRowCount(rowCount_, [](GameObject& row, std::size_t index) {
    if (auto* label = row.findChild("label"))
      if (auto* text = label->get<Text>()) text->setText(std::to_string(index + 1));
  });
  // Letters down the board, so that a drag across it reads like a word search.
  int letter = 0;
  // The letters wrap after 26 tiles, so the 27th shows "A" again.
  for (const auto& tile : object("grid").children())
    if (auto* text = tile->get<Text>()) text->setText(std::string(1, 'A' + letter++ % 26));
}

void kitDemo::rowPicked(GameObject& button) {
  status_->setText(std::to_string(list_->rowIndexOf(button) + 1));
}

void kitDemo::traceTo(GameObject& tile) {
  trace_->to = scene().rectOf(tile).centre();
  lastTile_ = tile.tag();
  status_->setText(firstTile_ + " - " + lastTile_);
}

// Both ends of the line begin at the pressed tile; tileEntered() then moves only the far end.
void kitDemo::tilePressed(GameObject& tile) {
  firstTile_ = tile.tag();
  trace_->gameObject().setActive(true);
  trace_->from = scene().rectOf(tile).centre();
  traceTo(tile);
}

void kitDemo::tileEntered(GameObject& tile) {
  traceTo(tile);
}

// The end of the drag is the last tile entered, so the argument is not needed.
void kitDemo::tileReleased(GameObject&) {
  status_->setText(firstTile_ + " - " + lastTile_ + " .");
}

}  // namespace quillby

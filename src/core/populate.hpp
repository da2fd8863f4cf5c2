#pragma once

#include <cstddef>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

// The streak dates list: when it starts it copies its inactive child "resultCell" once for today
// and once for each day of the current streak, labelled with the dates counted back from today.
class populate final : public Behaviour {
 public:
  void start() override;

  // The day of the year the next cell is counted back from.
  int day() const { return day_; }
  void setDay(int day) { day_ = day; }

 private:
  void placeCell(GameObject& copy, std::size_t index) const;

  int day_ = 0;
};

}  // namespace quillby

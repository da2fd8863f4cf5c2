#pragma once

#include "platform/engine/Behaviour.hpp"

namespace quillby {

// The sample-lists screen: the maker's sample-list site in an embedded web view behind the
// parental gate. Opening a list's picture there imports it (MobileScreenshot) as a new custom
// list; the screen's menu button and the gate's close button go back to the custom lists.
class sampleLists final : public Behaviour {
 public:
  sampleLists();
  void start() override;

  void checkAnswer();
  void closeparentalview();
  void menuClicked();
};

}  // namespace quillby

#pragma once

#include "platform/engine/Behaviour.hpp"

namespace quillby {

// The sign that the microphone is on: while a recording runs, the object's child "recordingBadge"
// shows a blinking red dot ("recordingDot") and the seconds recorded so far ("recordingSeconds").
// Placed on any screen that records; it watches the microphone, so no screen has to drive it.
class recordingLight final : public Behaviour {
 public:
  void start() override;
  void update() override;

  double elapsedSeconds() const { return elapsed_; }

 private:
  void show(bool recording);

  double elapsed_ = 0;
};

}  // namespace quillby

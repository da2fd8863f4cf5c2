#pragma once

namespace quillby {

// How often the windowed loop steps. Sixty times a second while anything moves or the child
// acts; a calm screen (no input lately, no pointer held, no body moving and nothing drawn but a
// figure's poses, a clock's second or a caret's blink) steps at the figures' pose rate, since
// nothing it shows changes faster. Everything is stepped by the time that passed, so the rate
// changes only how often the picture can change, not what it shows.
struct StepPace {
  static constexpr double kBusySeconds = 1.0 / 60.0;
  static constexpr double kCalmSeconds = 1.0 / 12.0;
  // How long after input, or after the last busy step, the loop keeps its full rate.
  static constexpr double kSettleSeconds = 0.5;

  // A step is busy when it drew a frame right after one that was drawn too, unless a figure
  // posed: a clock's second or a caret's blink draws a lone frame, something that moves draws
  // frame after frame.
  static bool busyStep(bool drew, bool drewBefore, bool posed) {
    return drew && drewBefore && !posed;
  }

  struct Calm {
    double sinceInput = 0;     // seconds since the last input event
    double sinceBusyStep = 0;  // seconds since the last busy step
    bool pointerHeld = false;  // a press or a drag goes on
    bool engineBusy = false;   // the engine moved bodies or showed new pixels
  };
  static double interval(const Calm& calm) {
    const bool settled = calm.sinceInput >= kSettleSeconds && calm.sinceBusyStep >= kSettleSeconds;
    return settled && !calm.pointerHeld && !calm.engineBusy ? kCalmSeconds : kBusySeconds;
  }
};

}  // namespace quillby

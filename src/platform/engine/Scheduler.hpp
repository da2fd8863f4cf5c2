#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Routine.hpp"

namespace quillby {

class Behaviour;

// Runs a scene's routines and timed invokes on frame time. Everything belongs to an owner
// behaviour, so that it can be cancelled with it; the scheduler itself dies with its scene.
class Scheduler final {
 public:
  void start(const Behaviour* owner, Routine routine);
  void stopAll(const Behaviour* owner);

  // Calls `action` after `delay` seconds, then every `interval` seconds when interval > 0.
  void invoke(const Behaviour* owner, std::string name, double delay, double interval,
              std::function<void()> action);
  void cancelInvoke(const Behaviour* owner, std::string_view name);
  void cancelAllInvokes(const Behaviour* owner);
  bool isInvoking(const Behaviour* owner, std::string_view name) const;

  // The frame's update phase: routines waiting for the next frame, for seconds or a condition,
  // then due invokes.
  void update(double deltaSeconds);
  // The end of the frame: routines waiting for it.
  void endOfFrame();
  std::size_t routineCount() const { return routines_.size(); }

 private:
  struct Running {
    const Behaviour* owner;
    Routine routine;
    bool startedThisFrame = true;  // a routine started this frame waits for the next one
  };
  struct Timed {
    const Behaviour* owner;
    std::string name;
    double dueIn;
    double interval;
    std::function<void()> action;
    bool cancelled = false;
  };
  void resumeWhere(bool skipStartedThisFrame,
                   const std::function<bool(Routine::promise_type&)>& ready);

  std::vector<Running> routines_;
  std::vector<Timed> timed_;
  double pendingDelta_ = 0;
};

}  // namespace quillby

/*
 * Keeps two lists, suspended routines and timed invokes, and moves both forward when the frame
 * loop calls in. update resumes the routines whose wait is over and then fires due invokes;
 * endOfFrame resumes those waiting for that point. Both go through resumeWhere, which differs only
 * in the readiness test it is handed. Routines and actions may call back into the scheduler while
 * they run, so the loops avoid holding references into lists that can grow.
 */
#include "platform/engine/Scheduler.hpp"

#include <algorithm>

namespace quillby {

void Scheduler::start(const Behaviour* owner, Routine routine) {
  if (!routine.done()) routines_.push_back({owner, std::move(routine)});
}

void Scheduler::stopAll(const Behaviour* owner) {
  std::erase_if(routines_, [owner](const Running& running) { return running.owner == owner; });
}

void Scheduler::invoke(const Behaviour* owner, std::string name, double delay, double interval,
                       std::function<void()> action) {
  timed_.push_back({owner, std::move(name), delay, interval, std::move(action)});
}

void Scheduler::cancelInvoke(const Behaviour* owner, std::string_view name) {
  // Entries are only marked here, because an action may cancel while update walks the list by
  // index; update erases them after its loop.
  for (auto& timed : timed_)
    if (timed.owner == owner && timed.name == name) timed.cancelled = true;
}

void Scheduler::cancelAllInvokes(const Behaviour* owner) {
  for (auto& timed : timed_)
    if (timed.owner == owner) timed.cancelled = true;
}

bool Scheduler::isInvoking(const Behaviour* owner, std::string_view name) const {
  return std::any_of(timed_.begin(), timed_.end(), [&](const Timed& timed) {
    return timed.owner == owner && timed.name == name && !timed.cancelled;
  });
}

// Routines started while others run are resumed from the next frame on; a routine may start
// another, so the list is walked by index over the routines present at the start.
void Scheduler::resumeWhere(bool skipStartedThisFrame,
                            const std::function<bool(Routine::promise_type&)>& ready) {
  const std::size_t count = routines_.size();
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < count; ++i) {
    if (skipStartedThisFrame && routines_[i].startedThisFrame) continue;
    // A test can have side effects, such as counting down seconds, so it runs once per waiting
    // routine in a pass, before any of them resumes.
    if (!routines_[i].routine.done() && ready(routines_[i].routine.promise())) due.push_back(i);
  }
  // Take the due routines out while they run, so that starting or stopping routines from inside
  // one cannot move a frame out from under it.
  std::vector<Running> running;
  for (std::size_t i : due) running.push_back(std::move(routines_[i]));
  // Moving a routine out leaves an empty entry, and this relies on such an entry reporting done.
  std::erase_if(routines_, [](const Running& r) { return r.routine.done(); });
  for (auto& item : running) item.routine.resume();
  for (auto& item : running)
    if (!item.routine.done()) routines_.push_back(std::move(item));
}

void Scheduler::update(double deltaSeconds) {
  resumeWhere(true, [deltaSeconds](Routine::promise_type& promise) {
    switch (promise.wait) {
      case Routine::Wait::NextFrame:
        return true;
      case Routine::Wait::Seconds:
        promise.secondsLeft -= deltaSeconds;
        return promise.secondsLeft <= 0;
      case Routine::Wait::Condition:
        return !promise.condition || promise.condition();
      case Routine::Wait::EndOfFrame:
        return false;
    }
    return false;
  });

  const std::size_t count = timed_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (timed_[i].cancelled) continue;
    timed_[i].dueIn -= deltaSeconds;
    if (timed_[i].dueIn > 0) continue;
    // The action is copied because it may call invoke, which can reallocate the list and destroy
    // the original in mid-call.
    auto action = timed_[i].action;
    if (timed_[i].interval > 0)
      timed_[i].dueIn += timed_[i].interval;
    else
      timed_[i].cancelled = true;
    action();
  }
  std::erase_if(timed_, [](const Timed& timed) { return timed.cancelled; });
  for (auto& running : routines_) running.startedThisFrame = false;
}

void Scheduler::endOfFrame() {
  resumeWhere(false, [](Routine::promise_type& promise) {
    return promise.wait == Routine::Wait::EndOfFrame;
  });
}

}  // namespace quillby

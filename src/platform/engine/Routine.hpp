#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace quillby {

// A frame-driven routine: a coroutine that waits for the next frame, the end of the frame, some
// seconds of frame time, or a condition. The scheduler of the scene that started it resumes it, and
// destroys it with the scene.
//
//   Routine blink() { for (;;) { light.setActive(!light.activeSelf()); co_await seconds(1); } }
class Routine final {
 public:
  enum class Wait { NextFrame, EndOfFrame, Seconds, Condition };

  struct promise_type {
    Wait wait = Wait::NextFrame;
    double secondsLeft = 0;
    std::function<bool()> condition;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    // Routines start at once, like a call, and run until their first wait.
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  promise_type& promise() const { return handle_.promise(); }
  void resume() const { handle_.resume(); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace routine_detail {
struct WaitAwaiter {
  Routine::Wait wait;
  double seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) {
    auto& promise = handle.promise();
    promise.wait = wait;
    promise.secondsLeft = seconds;
    promise.condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

inline routine_detail::WaitAwaiter nextFrame() {
  return {Routine::Wait::NextFrame};
}
inline routine_detail::WaitAwaiter endOfFrame() {
  return {Routine::Wait::EndOfFrame};
}
inline routine_detail::WaitAwaiter seconds(double duration) {
  return {Routine::Wait::Seconds, duration};
}
inline routine_detail::WaitAwaiter until(std::function<bool()> condition) {
  return {Routine::Wait::Condition, 0, std::move(condition)};
}

}  // namespace quillby

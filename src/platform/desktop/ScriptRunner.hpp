#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Geometry.hpp"

namespace quillby {

class Engine;
class SdlFrontEnd;
class SettableClock;
class Log;
class CaptureCall;

// A scripted run: a plain-text list of user actions and checks, one per line, driven through the
// real input path (SDL events pushed to the window). '#' starts a comment. Commands:
//   tap NAME                 press and release at the centre of a shown object
//   drag FROM TO [STEPS]     press at FROM, move to TO in STEPS moves (10 unless given), one a
//                            frame, and release there; FROM and TO are object names or canvas
//                            points "x,y"
//   wheel NAME STEPS         turn the mouse wheel over an object, STEPS notches (up when positive)
//   type TEXT                type the rest of the line (UTF-8)
//   key NAME                 Enter, Backspace, Delete, Left, Right, Home, End, Escape, Tab,
//                            PageUp, PageDown
//   frames N                 let N frames pass
//   wait SECONDS             let that much frame time pass (60 frames a second)
//   clock 2026-12-27T08:00:00Z   set the clock
//   screenshot FILE          save the window as PNG
//   capture FILE             ask the screen capture for the next drawn frame (FILE inside the data
//                            folder unless absolute) and wait until it is told done
//   resize WIDTH HEIGHT      resize the window
//   lowmemory                raise the platform's low-memory warning, as a phone short of memory
//   does expect shown NAME | expect hidden NAME | expect text NAME TEXT | expect field NAME TEXT
//                            (shown: active, not scaled to nothing, not scrolled out of view)
//   expect scene NAME        the active scene
//   expect file PATH         a file of the data folder (PATH inside it) exists and is not empty
//   expect scroll NAME OFFSET  a scroll view's offset from its top, in whole canvas units
//   expect logged TEXT       a log line so far contains TEXT
//   expect captured          the last capture is a whole PNG of the window
//   expect capture failed    the last capture was told it failed and left no file
//   watch NAME               note the bodies that enter NAME's physics body from now on
//   expect entered NAME OTHER   OTHER's body has entered NAME's since it was watched
//   expect at NAME X Y       NAME's centre is within 3 canvas units of X Y
//   expect picture NAME W H  NAME's image shows a picture (file or pixels) W by H pixels
//   expect drawn | expect still   the window was drawn again (or not at all) during the last
//                            frames or wait: a still screen is not drawn, a changing one is
//   expect drawn at most N   no more than N frames were drawn during the last frames or wait: a
//                            screen that only animates draws at its animations' rate, not every
//                            step
//   await CHECK              any expect check, tried each frame until it holds (up to 10 s of
//                            real time): for work off the frame loop, such as a network answer
// tap, drag, wheel, type and key are followed by two frames, so that their effect, and a scene they
// open, have started before the next line. A failed check prints what was expected and what was
// there.
class ScriptRunner final {
 public:
  struct Command {
    int line;
    std::string verb;
    std::string rest;
  };

  // Reads the script; false (with a message) when it cannot be read or holds an unknown command.
  static std::optional<std::vector<Command>> parse(const std::filesystem::path& file,
                                                   std::string& error);

  ScriptRunner(std::vector<Command> commands, std::string scriptName, Engine& engine,
               SdlFrontEnd& window, SettableClock* clock, Log& log);

  // Runs commands until one needs frames to pass. Call once per frame after drawing.
  void advance();
  bool finished() const {
    return next_ >= commands_.size() && framesToWait_ == 0 && queued_.empty();
  }
  bool failed() const { return failed_; }

 private:
  void run(const Command& command);
  void fail(const Command& command, const std::string& message);
  void tap(const Command& command);
  void drag(const Command& command);
  void wheel(const Command& command);
  // Where a name or an "x,y" canvas point is in the window; false (the run failed) when neither.
  bool windowPoint(const Command& command, const std::string& target, Vec2& at);
  bool pushQueued();
  int stepsPassed() const;
  void type(const std::string& text);
  void key(const Command& command);
  void expect(const Command& command);
  void expectDrawnAtMost(const Command& command, const std::string& rest, std::uint64_t drawn);
  void await(const Command& command);
  void capture(const Command& command);
  void expectCapture(const Command& command, const std::string& outcome);
  void watch(const Command& command);
  void expectPlace(const Command& command, const std::string& what, const std::string& rest);

  std::vector<Command> commands_;
  std::string scriptName_;
  Engine& engine_;
  SdlFrontEnd& window_;
  SettableClock* clock_;
  Log& log_;
  std::size_t next_ = 0;
  int framesToWait_ = 0;
  bool waitingSeconds_ = false;  // the wait is a "wait", counted in sixtieths of a second
  // The pointer events of a drag, in window points, pushed one a frame.
  struct PointerStep {
    enum class Kind { Down, Move, Up } kind;
    Vec2 at;
  };
  std::deque<PointerStep> queued_;
  std::uint64_t drawnBeforeWait_ = 0;
  bool failed_ = false;
  // While an await tries its check: where fail() puts the check's message, and since when.
  std::string* awaitProblem_ = nullptr;
  std::optional<std::chrono::steady_clock::time_point> awaitStarted_;
  std::shared_ptr<CaptureCall> capture_;
  std::chrono::steady_clock::time_point captureAsked_;
  // Shared with the listeners "watch" adds, which may outlive a scene change.
  std::shared_ptr<std::vector<std::string>> entries_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace quillby

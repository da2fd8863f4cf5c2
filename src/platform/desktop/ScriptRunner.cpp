/*
 * Plays a text script against the running window: it parses the lines into commands, feeds input
 * in as SDL events and checks what the scene, window, log and files then show. Parsing comes first
 * and refuses a script with an unknown verb before any of it runs. After that advance() moves the
 * script on: it sends queued drag events, lets a pending capture and any wait pass, then runs
 * commands until one needs frames to go by. The handlers share framesToWait_, queued_ and next_ to
 * say when the next line may run. Every failed command or check goes through fail(), which ends
 * the script, or only notes the problem while an "await" is trying its check.
 */
#include "platform/desktop/ScriptRunner.hpp"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "platform/desktop/SdlFrontEnd.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/PictureCodec.hpp"
#include "platform/engine/ScreenCapture.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Text.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/text/Utf16.hpp"

namespace quillby {
namespace {

// The command that sets this ends its own advance() call, the next call only counts down, and the
// one after runs the next line. The pushed events thus have time to be handled and to take effect
// before a check looks.
constexpr int kFramesAfterInput = 2;

// parse() lets through only these verbs, and run() has a branch for each. A verb added here
// without a branch there would be accepted and then silently do nothing.
const std::set<std::string> kVerbs{"tap",        "drag",      "wheel",   "type",   "key",
                                   "frames",     "wait",      "clock",   "expect", "resize",
                                   "screenshot", "lowmemory", "capture", "watch",  "await"};
// Used when a drag names no step count, or when its third word is not a number.
constexpr int kDefaultDragSteps = 10;
// How long a capture may take to be written before the script gives up on it. It is encoded on
// a worker thread, in real time: frames that draw nothing pass far faster than that.
constexpr std::chrono::seconds kCaptureTimeout{10};
// How long "await" lets frames pass, in real time, for work off the frame loop (a worker, a
// local server) to make its check hold.
constexpr std::chrono::seconds kAwaitPatience{10};

// The carriage return is among the blanks, so a script with Windows line endings reads the same: "
// tap Play\r" becomes "tap Play". Text of blanks alone gives an empty string.
std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Splits at the first space only and drops that one space: "at most 3" gives "at" and "most 3".
// Without a space the second part is empty. A tab does not separate words.
std::pair<std::string, std::string> splitWord(const std::string& text) {
  const auto space = text.find(' ');
  if (space == std::string::npos) return {text, {}};
  return {text.substr(0, space), text.substr(space + 1)};
}

// What a user can see: active, not scaled to nothing, and not scrolled out of a scroll view.
bool shown(const Scene* scene, const GameObject* object) {
  // A null scene or object counts as not shown, so callers can pass on the result of a failed
  // find().
  return scene != nullptr && object != nullptr && object->shownOnScreen() &&
         withinScrollViews(*scene, *object);
}

// "\n" in a script line stands for a line break.
std::string withLineBreaks(std::string text) {
  // The search goes on just after the break put in, since two characters have become one.
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

// Names are matched exactly, capitals included. Any other name gives SDLK_UNKNOWN, which key()
// reports as a failure.
SDL_Keycode keycodeOf(const std::string& name) {
  if (name == "Enter") return SDLK_RETURN;
  if (name == "Backspace") return SDLK_BACKSPACE;
  if (name == "Delete") return SDLK_DELETE;
  if (name == "Left") return SDLK_LEFT;
  if (name == "Right") return SDLK_RIGHT;
  if (name == "Home") return SDLK_HOME;
  if (name == "End") return SDLK_END;
  if (name == "Escape") return SDLK_ESCAPE;
  if (name == "Tab") return SDLK_TAB;
  if (name == "PageUp") return SDLK_PAGEUP;
  if (name == "PageDown") return SDLK_PAGEDOWN;
  return SDLK_UNKNOWN;
}

// A canvas point written "x,y".
std::optional<Vec2> canvasPoint(const std::string& text) {
  float x = 0, y = 0;
  char end = 0;
  // The extra %c catches anything after the second number: "640,360" converts two values and is a
  // point, "640,360px" converts three and is taken for an object's name instead.
  if (std::sscanf(text.c_str(), "%f,%f%c", &x, &y, &end) != 2) return std::nullopt;
  return Vec2{x, y};
}

// Puts a left button event in SDL's queue, where the window's event loop finds it as it would a
// real one. The position is in window coordinates, rounded to whole ones, so 10.5 becomes 11.
void pushButton(Uint32 type, unsigned window, Vec2 at) {
  SDL_Event event{};
  event.type = type;
  event.button.windowID = window;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = static_cast<Sint32>(std::lround(at.x));
  event.button.y = static_cast<Sint32>(std::lround(at.y));
  SDL_PushEvent(&event);
}

void pushMotion(unsigned window, Vec2 at) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = window;
  // The motion carries the held left button, so that it reads as a drag and not as a pointer
  // passing over.
  event.motion.state = SDL_BUTTON_LMASK;
  event.motion.x = static_cast<Sint32>(std::lround(at.x));
  event.motion.y = static_cast<Sint32>(std::lround(at.y));
  SDL_PushEvent(&event);
}

}  // namespace

// Checks the verbs only; arguments are checked when their command runs. The first unknown verb
// refuses the whole script, with the file name and line in `error`.
std::optional<std::vector<ScriptRunner::Command>> ScriptRunner::parse(
    const std::filesystem::path& file, std::string& error) {
  std::ifstream stream(file);
  if (!stream) {
    error = "script " + file.string() + " cannot be read";
    return std::nullopt;
  }
  std::vector<Command> commands;
  std::string line;
  // Blank lines and comments are counted too, so that a reported number is the line's place in the
  // file.
  for (int number = 1; std::getline(stream, line); ++number) {
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    auto [verb, rest] = splitWord(line);
    if (!kVerbs.contains(verb)) {
      error = file.filename().string() + ":" + std::to_string(number) + ": unknown command \"" +
              verb + "\"";
      return std::nullopt;
    }
    // What "type" enters keeps its leading spaces: after "type" and two spaces, one space is still
    // typed. Trailing blanks are gone, as the whole line was trimmed before.
    commands.push_back({number, verb, verb == "type" ? rest : trimmed(rest)});
  }
  return commands;
}

// `clock` may be null; a "clock" line then fails, and the rest of the script works without it.
ScriptRunner::ScriptRunner(std::vector<Command> commands, std::string scriptName, Engine& engine,
                           SdlFrontEnd& window, SettableClock* clock, Log& log)
    : commands_(std::move(commands)),
      scriptName_(std::move(scriptName)),
      engine_(engine),
      window_(window),
      clock_(clock),
      log_(log) {}

// Meant to be called once a frame. The order matters: a drag is finished before anything else, and
// a capture holds back both the countdown and the next line until it is done or kCaptureTimeout is
// over.
void ScriptRunner::advance() {
  if (pushQueued()) return;
  if (capture_ && !capture_->done() &&
      std::chrono::steady_clock::now() - captureAsked_ < kCaptureTimeout)
    return;
  if (framesToWait_ > 0) {
    framesToWait_ = std::max(0, framesToWait_ - stepsPassed());
    if (framesToWait_ > 0) return;
  }
  // Commands that need no frame to pass, such as checks, run one after another in the same call.
  // next_ moves on before the command runs, because await() steps it back and fail() sets it to
  // the end.
  while (!failed_ && framesToWait_ == 0 && queued_.empty() && next_ < commands_.size())
    run(commands_[next_++]);
}

// One pointer event of a drag a frame, so that the screen sees the finger move.
bool ScriptRunner::pushQueued() {
  // True means an event was sent in this call, and advance() then does nothing more. A default
  // drag has one press, ten moves and one release, so it takes twelve calls.
  if (queued_.empty()) return false;
  const PointerStep step = queued_.front();
  queued_.pop_front();
  const unsigned window = window_.windowId();
  switch (step.kind) {
    case PointerStep::Kind::Down:
      pushButton(SDL_MOUSEBUTTONDOWN, window, step.at);
      break;
    case PointerStep::Kind::Move:
      pushMotion(window, step.at);
      break;
    case PointerStep::Kind::Up:
      pushButton(SDL_MOUSEBUTTONUP, window, step.at);
      break;
  }
  // The wait starts only with the last event, so the frames are counted from the release.
  if (queued_.empty()) framesToWait_ = kFramesAfterInput;
  return true;
}

void ScriptRunner::fail(const Command& command, const std::string& message) {
  // During an "await" the message is only noted, and the script goes on. Nothing is thrown in
  // either case, so a caller must return by itself after a failure.
  if (awaitProblem_ != nullptr) {
    *awaitProblem_ = message;
    return;
  }
  failed_ = true;
  std::cerr << scriptName_ << ":" << command.line << ": " << message << '\n';
  log_.error("script failed at line " + std::to_string(command.line) + ": " + message);
  // Skips the remaining commands and drops what a drag still had to send, so nothing more is
  // played after the failure.
  next_ = commands_.size();
  framesToWait_ = 0;
  queued_.clear();
}

// A "wait" lasts its seconds: a window that steps less often while its screen is calm counts a
// long step as the sixtieths of a second it took. Every other wait counts steps.
int ScriptRunner::stepsPassed() const {
  if (!waitingSeconds_) return 1;
  // A step of 0.1 s counts as 6, so "wait 1", which is 60, is over after ten of them. At least 1
  // is counted, so that a step of no length cannot hold the script up for good.
  return std::max(1, static_cast<int>(std::lround(engine_.deltaTime() * 60)));
}

void ScriptRunner::run(const Command& command) {
  // Only "wait" sets this again. Left over from an earlier "wait", it would let one long step use
  // up the two frames that a tap needs.
  waitingSeconds_ = false;
  if (command.verb == "tap") return tap(command);
  if (command.verb == "drag") return drag(command);
  if (command.verb == "wheel") return wheel(command);
  if (command.verb == "type") {
    type(command.rest);
    framesToWait_ = kFramesAfterInput;
    return;
  }
  if (command.verb == "key") return key(command);
  if (command.verb == "expect") return expect(command);
  if (command.verb == "await") return await(command);
  if (command.verb == "frames" || command.verb == "wait") {
    double amount = 0;
    auto [end, error] =
        std::from_chars(command.rest.data(), command.rest.data() + command.rest.size(), amount);
    if (error != std::errc() || amount < 0)
      return fail(command, "expected a number, got \"" + command.rest + "\"");
    // "frames" drops a fraction, so 2.9 waits 2 steps. "wait" rounds up to sixtieths of a second:
    // 0.5 gives 30, and 0.01 still gives 1.
    framesToWait_ = static_cast<int>(command.verb == "frames" ? amount : std::ceil(amount * 60));
    waitingSeconds_ = command.verb == "wait";
    // The base for "expect drawn" and "expect still", which count from the start of this wait up
    // to the check. Waits that follow input do not move it.
    drawnBeforeWait_ = window_.framesDrawn();
    return;
  }
  if (command.verb == "clock") {
    TimePoint when;
    // The time is read before the clock is touched, so a bad one leaves the clock as it was.
    if (!parseUtcTime(command.rest, when))
      return fail(command, "expected a UTC time, got \"" + command.rest + "\"");
    if (clock_ == nullptr) return fail(command, "the clock can only be set in a scripted run");
    clock_->set(when);
    return;
  }
  if (command.verb == "screenshot") {
    // The path is passed on as written, whereas "capture" puts a relative one in the data folder.
    if (!window_.saveScreenshot(command.rest))
      fail(command, "screenshot " + command.rest + " failed");
    return;
  }
  if (command.verb == "capture") return capture(command);
  if (command.verb == "watch") return watch(command);
  if (command.verb == "lowmemory") {
    engine_.lowMemory.invoke();
    framesToWait_ = 1;
    return;
  }
  if (command.verb == "resize") {
    // Both numbers are needed, and a window under 320 by 200 is refused: "319 200" fails.
    int width = 0, height = 0;
    if (std::sscanf(command.rest.c_str(), "%d %d", &width, &height) != 2 || width < 320 ||
        height < 200)
      return fail(command, "expected a width and a height, got \"" + command.rest + "\"");
    window_.resize(width, height);
    framesToWait_ = kFramesAfterInput;
  }
}

// An expect check tried once a frame until it holds; it fails, as expect would, once it has not
// held for kAwaitPatience of real time.
void ScriptRunner::await(const Command& command) {
  const auto now = std::chrono::steady_clock::now();
  // Set on the first try only, so that the patience is measured over all tries of the same line
  // and not anew for each.
  if (!awaitStarted_) awaitStarted_ = now;
  std::string problem;
  awaitProblem_ = &problem;
  expect(command);
  // Cleared before the fail() below, which must end the script rather than write its message here,
  // and before `problem` goes out of scope.
  awaitProblem_ = nullptr;
  if (problem.empty() || now - *awaitStarted_ >= kAwaitPatience) {
    awaitStarted_.reset();
    if (!problem.empty())
      fail(command, problem + " after waiting " + std::to_string(kAwaitPatience.count()) + " s");
    return;
  }
  // advance() has already moved next_ past this line. An unknown check is also tried again until
  // the patience runs out, as it fails like any other.
  --next_;  // the same line again next frame
  framesToWait_ = 1;
}

// Asks for the next drawn frame as a behaviour would; the next line runs once the capture has
// been told done (or has taken too long).
void ScriptRunner::capture(const Command& command) {
  ScreenCapture* capture = engine_.services().capture;
  if (capture == nullptr) return fail(command, "this run has no screen capture");
  const std::filesystem::path file(command.rest);
  // A later capture takes the place of this one, so the checks look at the last one asked for.
  capture_ =
      capture->captureNextFrame(file.is_absolute() ? file : engine_.services().dataFolder / file);
  // Taken from the steady clock, which a "clock" line in the script does not move.
  captureAsked_ = std::chrono::steady_clock::now();
  // Ends the loop in advance(), which looks at a pending capture only at its start. Without this
  // the next line would run at once, before the capture could be done.
  framesToWait_ = 1;
}

// "expect captured": the last capture is a whole PNG of the window's size; "expect capture
// failed": it was told it failed, and left no file.
void ScriptRunner::expectCapture(const Command& command, const std::string& outcome) {
  if (!capture_) return fail(command, "no capture was asked for");
  if (!capture_->done()) return fail(command, "the capture was not done in time");
  const PictureCodec* codec = engine_.services().pictures;
  const bool exists = std::filesystem::exists(capture_->file());
  if (outcome == "failed") {
    // A file already at that path before the capture also makes this check fail.
    if (capture_->written() || exists) fail(command, "expected the capture to fail");
    return;
  }
  if (!capture_->written()) return fail(command, "the capture failed");
  const auto picture = codec != nullptr ? codec->load(capture_->file()) : std::nullopt;
  const Picture frame = window_.readFrame();
  // Only the sizes are compared, not the pixels. The window's size is the one at the time of the
  // check, so a resize after the capture makes them differ. Having no codec counts as an
  // unreadable picture.
  if (!picture || picture->width != frame.width || picture->height != frame.height)
    fail(command, "the capture " + capture_->file().string() + " is not a PNG of the window");
}

// Notes every body that enters NAME's body from now on, for "expect entered".
void ScriptRunner::watch(const Command& command) {
  Scene* scene = engine_.scene();
  GameObject* object = scene ? scene->find(command.rest) : nullptr;
  RigidBody* body = object ? object->get<RigidBody>() : nullptr;
  if (body == nullptr) return fail(command, "\"" + command.rest + "\" has no body to watch");
  const std::string watched = command.rest;
  // The listener holds its own copy of this pointer and of the name, and does not reach them
  // through the runner or the command.
  auto entries = entries_;
  body->onCollisionEnter.addListener(
      [entries, watched](GameObject& other) { entries->push_back(watched + " " + other.name()); });
}

// "expect entered NAME OTHER", "expect at NAME X Y" (its centre within 3 canvas units) and
// "expect picture NAME WIDTH HEIGHT" (its image shows pixels of that size).
void ScriptRunner::expectPlace(const Command& command, const std::string& what,
                               const std::string& rest) {
  if (what == "entered") {
    // An entry is the two names with a space between, such as "Ball Floor", and must match the
    // whole text. Entries stay in the list once noted, so an early contact still counts later.
    if (std::find(entries_->begin(), entries_->end(), rest) == entries_->end())
      fail(command, "expected \"" + rest + "\" to have entered, but it did not");
    return;
  }
  // The name ends at the first space, so these two checks cannot reach an object with a space in
  // its name.
  auto [name, numbers] = splitWord(rest);
  Scene* scene = engine_.scene();
  GameObject* object = scene ? scene->find(name) : nullptr;
  if (object == nullptr) return fail(command, "\"" + name + "\" is not in the scene");
  float first = 0, second = 0;
  if (std::sscanf(numbers.c_str(), "%f %f", &first, &second) != 2)
    return fail(command, "expected two numbers, got \"" + numbers + "\"");
  if (what == "at") {
    const Vec2 centre = scene->rectOf(*object).centre();
    // Each axis is compared by itself, with the limit included: for an expected 100, 103 passes
    // and 103.5 fails.
    if (std::abs(centre.x - first) > 3 || std::abs(centre.y - second) > 3)
      fail(command, "expected \"" + name + "\" at " + numbers + " but it was at " +
                        std::to_string(centre.x) + " " + std::to_string(centre.y));
    return;
  }
  const Image* image = object->get<Image>();
  // Stays null when the object has no image or the image has no pixels; both are reported as
  // showing no picture.
  const Picture* shown = image && image->pixels() ? image->pixels().get() : nullptr;
  if (shown == nullptr || shown->empty() || shown->width != static_cast<int>(first) ||
      shown->height != static_cast<int>(second))
    fail(command, "expected \"" + name + "\" to show a picture of " + numbers + " but it " +
                      (shown && !shown->empty() ? "showed " + std::to_string(shown->width) + " " +
                                                      std::to_string(shown->height)
                                                : std::string("showed none")));
}

// Turns a command's target into a window position. On false the failure has already been reported
// and `at` is not set, so the caller just returns.
bool ScriptRunner::windowPoint(const Command& command, const std::string& target, Vec2& at) {
  Scene* scene = engine_.scene();
  // A point is tried first and needs neither a scene nor a visible object there.
  if (auto point = canvasPoint(target)) {
    at = window_.canvasToWindow(*point);
    return true;
  }
  GameObject* object = scene ? scene->find(target) : nullptr;
  // Past this check both the scene and the object are known not to be null. A hidden object is
  // refused, since a user could not reach it either.
  if (!shown(scene, object)) {
    fail(command, "cannot " + command.verb + " \"" + target + "\": it is " +
                      (object ? "hidden" : "not in the scene"));
    return false;
  }
  at = window_.canvasToWindow(scene->rectOf(*object).centre());
  return true;
}

void ScriptRunner::tap(const Command& command) {
  Vec2 at;
  if (!windowPoint(command, command.rest, at)) return;
  // Press and release are queued together, unlike a drag's events, which are sent one a frame.
  pushButton(SDL_MOUSEBUTTONDOWN, window_.windowId(), at);
  pushButton(SDL_MOUSEBUTTONUP, window_.windowId(), at);
  framesToWait_ = kFramesAfterInput;
}

void ScriptRunner::drag(const Command& command) {
  std::istringstream words(command.rest);
  std::string fromName, toName;
  int steps = kDefaultDragSteps;
  words >> fromName >> toName;
  // A failed read leaves 0 in `steps`, so the default is put back. A written 0 is read as a number
  // and refused below.
  if (!(words >> steps)) steps = kDefaultDragSteps;
  if (toName.empty() || steps < 1)
    return fail(command, "expected drag FROM TO [STEPS], got \"" + command.rest + "\"");
  Vec2 from, to;
  // Both ends are worked out before the press, so a target that moves during the drag is not
  // followed.
  if (!windowPoint(command, fromName, from) || !windowPoint(command, toName, to)) return;
  queued_.push_back({PointerStep::Kind::Down, from});
  // With 10 steps the first move goes a tenth of the way and the tenth reaches the target. The
  // cast keeps the division from being done in whole numbers, which would give 0 until the last
  // step.
  for (int step = 1; step <= steps; ++step)
    queued_.push_back(
        {PointerStep::Kind::Move, from + (to - from) * (static_cast<float>(step) / steps)});
  queued_.push_back({PointerStep::Kind::Up, to});
}

void ScriptRunner::wheel(const Command& command) {
  auto [name, amount] = splitWord(command.rest);
  float steps = 0;
  char end = 0;
  if (std::sscanf(amount.c_str(), "%f%c", &steps, &end) != 1)
    return fail(command, "expected wheel NAME STEPS, got \"" + command.rest + "\"");
  Vec2 at;
  if (!windowPoint(command, name, at)) return;
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.windowID = window_.windowId();
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  // The whole-number field rounds a small turn away: 0.4 gives 0 here, while preciseY keeps 0.4.
  event.wheel.y = static_cast<Sint32>(std::lround(steps));
  event.wheel.preciseY = steps;
  event.wheel.mouseX = static_cast<Sint32>(std::lround(at.x));
  event.wheel.mouseY = static_cast<Sint32>(std::lround(at.y));
  SDL_PushEvent(&event);
  framesToWait_ = kFramesAfterInput;
}

void ScriptRunner::type(const std::string& text) {
  // A text event carries at most its buffer less the closing NUL; pieces end between characters.
  SDL_Event event{};
  // SDL2's text buffer has 32 bytes, which leaves 31 for a piece. The closing NUL is written at
  // the piece's length, so a longer piece would put it outside the buffer.
  constexpr std::size_t kMostBytes = sizeof(event.text.text) - 1;
  for (const std::string& piece : utf8Pieces(text, kMostBytes)) {
    event = SDL_Event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = window_.windowId();
    piece.copy(event.text.text, piece.size());
    event.text.text[piece.size()] = '\0';
    SDL_PushEvent(&event);
  }
}

void ScriptRunner::key(const Command& command) {
  const SDL_Keycode code = keycodeOf(command.rest);
  if (code == SDLK_UNKNOWN) return fail(command, "unknown key \"" + command.rest + "\"");
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = window_.windowId();
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = code;
  // Only the press is sent, without a release or any modifier keys.
  SDL_PushEvent(&event);
  framesToWait_ = kFramesAfterInput;
}

// "expect drawn at most N": a screen that only animates draws no more frames than its animations
// need, however many steps pass.
void ScriptRunner::expectDrawnAtMost(const Command& command, const std::string& rest,
                                     std::uint64_t drawn) {
  auto [at, bound] = splitWord(rest);
  auto [most, count] = splitWord(bound);
  std::uint64_t limit = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), limit);
  // The number must fill its whole word, so "3x", "-1" and a missing number are refused.
  if (at != "at" || most != "most" || error != std::errc() || end != count.data() + count.size())
    return fail(command, "expected expect drawn at most N, got \"" + command.rest + "\"");
  if (drawn > limit)
    fail(command, "expected at most " + count + " frame(s) drawn during the last wait, but " +
                      std::to_string(drawn) + " were drawn");
}

// Checks set no wait, so several in a row look at the same frame. A null scene is treated like a
// scene without the object.
void ScriptRunner::expect(const Command& command) {
  auto [what, rest] = splitWord(command.rest);
  Scene* scene = engine_.scene();
  if (what == "logged") {
    if (!log_.capturedContains(LogLevel::Info, rest) &&
        !log_.capturedContains(LogLevel::Error, rest))
      fail(command, "expected a log line containing \"" + rest + "\" but there was none");
    return;
  }
  if (what == "scroll") {
    auto [name, offset] = splitWord(rest);
    GameObject* object = scene ? scene->find(name) : nullptr;
    const ScrollView* view = object ? object->get<ScrollView>() : nullptr;
    if (view == nullptr) return fail(command, "\"" + name + "\" is no scroll view");
    const std::string actual = std::to_string(std::lround(view->offset()));
    // Offsets are compared as text after rounding: 119.6 matches "120", but nothing matches
    // "120.0".
    if (actual != offset)
      fail(command, "expected \"" + name + "\" scrolled to " + offset + " but it was at " + actual);
    return;
  }
  if (what == "captured" || what == "capture") return expectCapture(command, rest);
  if (what == "entered" || what == "at" || what == "picture")
    return expectPlace(command, what, rest);
  if (what == "drawn" || what == "still") {
    const auto drawn = window_.framesDrawn() - drawnBeforeWait_;
    if (what == "drawn" && !rest.empty()) return expectDrawnAtMost(command, rest, drawn);
    // Fails when the word and the count disagree: "drawn" with 0 frames, or "still" with 2.
    if ((what == "drawn") != (drawn > 0))
      fail(command, "expected the window to be " +
                        std::string(what == "drawn" ? "drawn again" : "left as it was") +
                        " during the last wait, but " + std::to_string(drawn) +
                        " frame(s) were drawn");
    return;
  }
  if (what == "file") {
    const auto path = engine_.services().dataFolder / rest;
    std::error_code error;
    // With an error code, a missing file is reported as a failed check instead of throwing. A
    // folder does not count as a file.
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) == 0)
      fail(command, "expected the file \"" + rest + "\" in the data folder, with something in it");
    return;
  }
  if (what == "scene") {
    if (engine_.sceneName() != rest)
      fail(command, "expected scene \"" + rest + "\" but it was \"" + engine_.sceneName() + "\"");
    return;
  }
  auto [name, expectedAsWritten] = splitWord(rest);
  const std::string expected = withLineBreaks(expectedAsWritten);
  GameObject* object = scene ? scene->find(name) : nullptr;
  if (what == "shown" || what == "hidden") {
    // An object that is not in the scene counts as hidden, so "expect hidden" also holds for a
    // misspelt name.
    const bool isShown = shown(scene, object);
    if (isShown != (what == "shown"))
      fail(command, "expected \"" + name + "\" to be " + what + " but it was " +
                        (object ? (isShown ? "shown" : "hidden") : "not in the scene"));
    return;
  }
  if (what == "text" || what == "field" || what == "contains") {
    if (object == nullptr)
      return fail(command, "expected \"" + name + "\" but it is not in the scene");
    std::string actual;
    if (what == "field") {
      const auto* field = object->get<InputField>();
      if (field == nullptr) return fail(command, "\"" + name + "\" is not an input field");
      actual = field->text();
    } else {
      // The text may belong to a child of the named object, while an input field must be on the
      // object itself.
      const auto* text = object->getInChildren<Text>();
      if (text == nullptr) return fail(command, "\"" + name + "\" has no text");
      actual = text->text();
    }
    // "contains" looks for a part, the other two need the whole text to be equal. With nothing
    // after the name, "text" and "field" check for empty text and "contains" holds for any.
    if (what == "contains" ? actual.find(expected) == std::string::npos : actual != expected)
      fail(command, "expected " + what + " of \"" + name + "\" to be \"" + expected +
                        "\" but it was \"" + actual + "\"");
    return;
  }
  // parse() does not look at the check's name, so a misspelt one is found only when its line runs.
  fail(command, "unknown check \"" + what + "\"");
}

}  // namespace quillby

#include "support/ScreenFixture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/AppBehaviours.hpp"
#include "app/AppState.hpp"
#include "core/login.hpp"
#include "core/parentalGate.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Locales.hpp"
#include "platform/speech/EspeakVoice.hpp"
#include "platform/speech/LoggingVoice.hpp"

namespace quillby {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUILLBY_SOURCE_DIR) / "assets";

}  // namespace

ScreenFixture::ScreenFixture(std::string deviceLocale, FixtureVoice voice)
    : deviceLocale_(std::move(deviceLocale)), voiceKind_(voice) {
  TimePoint start;
  parseUtcTime("2026-03-10T09:00:00Z", start);
  clock_.set(start);
  log_.startCapture();
  // Tests never ask an outside address: the internet "answers" only where a test says so.
  settings_.set("reachabilityUrl", "http://127.0.0.1:9/");
  // Done once here, since the mixer, registry and loader outlast a restart. The loader must exist
  // before startProcess, which dereferences it to build the engine.
  connectMixer(mixer_, speakers_);
  registerAppBehaviours(registry_);
  loader_ = std::make_unique<SceneLoader>(kAssets / "scenes");
  loader_->addLayoutFolder(std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests" / "scenes");
  startProcess();
}

// The engine goes first, while the services it points to are still alive; the app state is reset
// so that nothing carries over to the next test in this program.
ScreenFixture::~ScreenFixture() {
  engine_.reset();
  resetAppState();
}

// Teardown runs from the user to the used: the engine holds raw pointers to the services below, so
// it is destroyed before them. References a test took from engine(), prefs() or database() earlier
// do not outlive this call.
void ScreenFixture::startProcess(const std::function<void()>& whileClosed) {
  engine_.reset();
  hostedServices_.reset();  // joins its worker threads
  database_.reset();
  resetAppState();
  prefs_.reset();
  // The engine, database and store are gone by now, so the callback can change their files and the
  // new run reads them as left.
  if (whileClosed) whileClosed();
  prefs_ = std::make_unique<SqlitePreferenceStore>(data_ / "preferences.sqlite", log_);
  prefsInUse_ = otherPrefs_ ? otherPrefs_ : prefs_.get();
  localization_ = std::make_unique<Localization>(kAssets / "localization", log_);
  startOnStoredLocale(*localization_, prefsInUse_->getString("localeVal", "en_US"));
  // Emptied first, because a plain assignment would build the new voice while the old one still
  // existed.
  voice_.reset();
  if (voiceKind_ == FixtureVoice::Synthesised)
    voice_ = std::make_unique<EspeakVoice>(mixer_, log_);
  else
    voice_ = std::make_unique<LoggingVoice>(log_);
  hostedServices_ = std::make_unique<EmbeddedHostedServices>();
  reachability_ = std::make_unique<Reachability>(*http_, settings_);
  database_ = openRealtimeDatabase(settings_, *http_, data_.path(), log_);

  Services services;
  services.log = &log_;
  services.clock = &clock_;
  services.random = &random_;
  services.prefs = prefsInUse_;
  services.localization = localization_.get();
  services.voice = voice_.get();
  services.settings = &settings_;
  services.analytics = &analytics_;
  services.hostedServices = hostedServices_.get();
  services.permissions = &permissions_;
  services.mixer = &mixer_;
  services.microphone = &microphone_;
  services.http = http_;
  services.device = &device_;
  services.reachability = reachability_.get();
  services.pictures = &pictures_;
  services.capture = &capture_;
  services.database = database_.get();
  services.camera = &camera_;
  services.webViews = webViews_;
  services.dataFolder = data_.path();
  services.assetFolder = kAssets;
  services.deviceLocale = deviceLocale_;
  engine_ = std::make_unique<Engine>(services, registry_, *loader_);
  addAppSceneAliases(*engine_);
}

// Restarting drops the loaded scene, so a test calls load afterwards.
void ScreenFixture::addLayoutFolder(const std::filesystem::path& folder) {
  loader_->addLayoutFolder(folder);
  startProcess();
}

void ScreenFixture::load(const std::string& scene) {
  // A failed ASSERT leaves only this function; the test that called it goes on.
  ASSERT_TRUE(engine_->loadScene(scene)) << "scene " << scene;
  frames(1);
}

void ScreenFixture::restart(const std::string& scene, const std::function<void()>& whileClosed) {
  startProcess(whileClosed);
  load(scene);
}

void ScreenFixture::step(std::vector<InputEvent> input) {
  engine_->step(kFrameSeconds, input);
}

void ScreenFixture::frames(int count) {
  for (int i = 0; i < count; ++i) step();
}

void ScreenFixture::frames(int count, double frameSeconds) {
  for (int i = 0; i < count; ++i) engine_->step(frameSeconds);
}

// The deadline uses real time, not the fixture's set clock, and the short sleep lets other threads
// work between frames.
void ScreenFixture::settleDatabase() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (database_->busy() && std::chrono::steady_clock::now() < deadline) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(database_->busy()) << "the database did not answer within ten seconds";
}

bool ScreenFixture::framesUntil(const std::function<bool()>& done,
                                std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Asked once more after the loop, so a condition met by the very last frame still counts. `done`
  // is therefore called repeatedly and should bear that.
  return done();
}

void ScreenFixture::seconds(double duration) {
  // Adding 0.5 rounds to the nearest frame: 0.5 s gives 30.5, cut to 30 frames, and 0.01 s gives
  // 1.1, cut to 1. Under half a frame runs none.
  frames(static_cast<int>(duration / kFrameSeconds + 0.5));
}

void ScreenFixture::tap(std::string_view name) {
  ASSERT_TRUE(shown(name)) << "cannot tap \"" << name << "\": it is not shown";
  const Vec2 at = engine_->scene()->rectOf(object(name)).centre();
  // Down and up arrive in the same frame, so the press is never seen held between frames.
  step({InputEvent::pointerDown(at), InputEvent::pointerUp(at)});
  step();
}

void ScreenFixture::answerParentalGate() {
  ASSERT_TRUE(shown("parentalAlert")) << "no parental gate is shown";
  const auto& gate =
      *dynamic_cast<parentalGate*>(engine_->scene()->behaviourOfType("parentalGate"));
  // The answer is the product, keyed digit by digit from the left: 7 and 8 make 56, so key5, then
  // key6, then checkKey.
  for (char digit : std::to_string(gate.start1 * gate.start2)) tap(std::string("key") + digit);
  tap("checkKey");
}

Vec2 ScreenFixture::centreOf(std::string_view name) {
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
  EXPECT_TRUE(shown(name)) << "cannot reach \"" << name << "\": it is not shown";
  return engine_->scene()->rectOf(object(name)).centre();
}

void ScreenFixture::drag(std::string_view from, std::string_view to, int steps) {
  // Both centres are measured before the press, so the drag ends where the target stood at the
  // start even if the drag moves it.
  const Vec2 start = centreOf(from);
  drag(start, centreOf(to), steps);
}

void ScreenFixture::drag(Vec2 from, Vec2 to, int steps) {
  step({InputEvent::pointerDown(from)});
  // Counting from 1 makes the last move land on `to`: with 4 steps over 100 units the pointer
  // visits 25, 50, 75 and 100. With 0 steps there is no move, only press and release.
  for (int i = 1; i <= steps; ++i)
    step({InputEvent::pointerMove(from + (to - from) * (static_cast<float>(i) / steps))});
  step({InputEvent::pointerUp(to)});
  step();
}

void ScreenFixture::wheel(std::string_view name, float steps) {
  step({InputEvent::wheel(centreOf(name), steps)});
  step();
}

void ScreenFixture::type(std::string_view text) {
  // The whole text arrives as one event in one frame, not letter by letter.
  step({InputEvent::typed(std::string(text))});
  step();
}

void ScreenFixture::press(Key key) {
  // Only the key going down is sent; no release follows.
  step({InputEvent::keyDown(key)});
  step();
}

bool ScreenFixture::exists(std::string_view name) {
  return engine_->scene() != nullptr && engine_->scene()->find(name) != nullptr;
}

GameObject& ScreenFixture::object(std::string_view name) {
  GameObject* found = engine_->scene() ? engine_->scene()->find(name) : nullptr;
  if (found == nullptr) {
    ADD_FAILURE() << "no object \"" << name << "\" in scene " << sceneName();
    // A reference has to be returned, so after recording the failure every miss shares this one
    // placeholder.
    static GameObject missing("missing");
    return missing;
  }
  return *found;
}

// As a user sees it: active, not scaled to nothing, not scrolled out of a scroll view.
bool ScreenFixture::shown(std::string_view name) {
  // Checked first because object() records a failure for an unknown name, whereas here absence is
  // simply false, so a test can expect it.
  if (!exists(name)) return false;
  return object(name).shownOnScreen() && withinScrollViews(*engine_->scene(), object(name));
}

std::string ScreenFixture::text(std::string_view name) {
  const Text* found = object(name).getInChildren<Text>();
  return found ? found->text() : std::string();
}

// An empty field gives an empty string even while its placeholder is displayed, and so does an
// object without an InputField.
std::string ScreenFixture::field(std::string_view name) {
  const InputField* found = object(name).get<InputField>();
  return found ? found->text() : std::string();
}

}  // namespace quillby

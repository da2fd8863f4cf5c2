#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/FakeMicrophone.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/audio/RecordingSink.hpp"
#include "platform/camera/FakeCamera.hpp"
#include "platform/database/RealtimeDatabase.hpp"
#include "platform/desktop/SdlPictureCodec.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/device/DeviceActions.hpp"
#include "platform/device/HostedServices.hpp"
#include "platform/device/Permissions.hpp"
#include "platform/device/Settings.hpp"
#include "platform/engine/BehaviourRegistry.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/InputEvent.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/SceneLoader.hpp"
#include "platform/engine/ScreenCapture.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/Reachability.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/SqlitePreferenceStore.hpp"
#include "platform/speech/DeviceVoice.hpp"
#include "platform/webview/FakeWebView.hpp"
#include "support/TempFolder.hpp"

namespace quillby {

// A screen under test: its real layout in a headless engine with a set clock, seeded randomness,
// a SQLite store in a temp folder and the real string tables and assets. Taps go through the
// engine's input path at the object's centre, like a finger.
// Which device voice the screens speak with: one that only logs (fast, for tests), or the real
// synthesiser playing into the fixture's speakers (for measuring speech).
enum class FixtureVoice { Logging, Synthesised };

class ScreenFixture {
 public:
  explicit ScreenFixture(std::string deviceLocale = "en_US",
                         FixtureVoice voice = FixtureVoice::Logging);
  ~ScreenFixture();

  // Layouts also looked for in another folder (the tests' own scenes, tests/scenes), from a fresh
  // process on; with behaviours of the test added to `registry()`.
  void addLayoutFolder(const std::filesystem::path& folder);
  BehaviourRegistry& registry() { return registry_; }

  // Loads a scene and runs one frame, so its behaviours have started.
  void load(const std::string& scene);
  // A new process on the same data folder: fresh app state, fresh engine, the same store file.
  // `whileClosed` runs between the old process's end and the new one's start (to spoil the files).
  void restart(const std::string& scene, const std::function<void()>& whileClosed = {});

  void frames(int count = 1);
  // Frames of another length, as a slower or faster machine runs them.
  void frames(int count, double frameSeconds);
  void seconds(double duration);
  // Runs frames, giving workers and local servers wall time between them, until `done` holds or
  // the patience runs out. Generous, because a loaded machine answers slowly; true when it held.
  bool framesUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds patience = std::chrono::seconds(30));
  // Press and release at the centre of a shown object, then two frames (as a scripted run does).
  void tap(std::string_view name);
  // Press at one object (or canvas point), move to another in `steps` moves, one a frame, and
  // release there, then one frame more (as a scripted run's drag does).
  void drag(std::string_view from, std::string_view to, int steps = 10);
  void drag(Vec2 from, Vec2 to, int steps = 10);
  // Turns the mouse wheel over an object: notches away from the user when positive.
  void wheel(std::string_view name, float steps);
  void type(std::string_view text);
  void press(Key key);
  // A grown-up answers the parental gate shown on the screen, on its keypad.
  void answerParentalGate();

  GameObject& object(std::string_view name);
  bool exists(std::string_view name);
  bool shown(std::string_view name);
  std::string text(std::string_view name);
  std::string field(std::string_view name);
  const std::string& sceneName() const { return engine_->sceneName(); }

  Engine& engine() { return *engine_; }
  PreferenceStore& prefs() { return *prefsInUse_; }
  ArrayPrefs arrayPrefs() { return ArrayPrefs(*prefsInUse_, log_); }
  // Replaces the SQLite store from the next restart on (nullptr goes back to it).
  void usePrefs(PreferenceStore* store) { otherPrefs_ = store; }
  Log& log() { return log_; }
  SettableClock& clock() { return clock_; }
  Random& random() { return random_; }
  Localization& localization() { return *localization_; }
  DeviceVoice& voice() { return *voice_; }
  RecordingAnalytics& analytics() { return analytics_; }
  Permissions& permissions() { return permissions_; }
  EmbeddedHostedServices& hostedServices() { return *hostedServices_; }
  Mixer& mixer() { return mixer_; }
  RecordingSink& speakers() { return speakers_; }
  FakeMicrophone& microphone() { return microphone_; }
  RecordingDeviceActions& device() { return device_; }
  Settings& settings() { return settings_; }
  Reachability& reachability() { return *reachability_; }
  // The fixture draws nothing: a test hands the capture the frame it "drew".
  ScreenCapture& capture() { return capture_; }
  const PictureCodec& pictures() const { return pictures_; }
  // No cameras until a test names some.
  FakeCamera& camera() { return camera_; }
  // Web views that record what the screen asks of them; a test may hand in others (the real
  // helper) for the next restart on.
  FakeWebViews& webViews() { return fakeWebViews_; }
  void useWebViews(WebViews& views) { webViews_ = &views; }
  // Replaces the network from the next restart on.
  void useHttp(HttpClient& http) { http_ = &http; }
  // The realtime database: the embedded store in the data folder unless the settings name one.
  RealtimeDatabase& database() { return *database_; }
  // Frames until every database request has had its continuation run (at most ten seconds).
  void settleDatabase();
  const std::filesystem::path& dataFolder() const { return data_.path(); }
  const std::vector<std::string>& errors() const { return engine_->errors(); }

  static constexpr double kFrameSeconds = 1.0 / 60.0;

 private:
  void startProcess(const std::function<void()>& whileClosed = {});
  Vec2 centreOf(std::string_view name);
  void step(std::vector<InputEvent> input = {});

  TempFolder data_;
  Log log_;
  SettableClock clock_;
  Random random_{1234};
  Settings settings_;
  RecordingAnalytics analytics_;
  Permissions permissions_;
  Mixer mixer_;
  RecordingSink speakers_{SinkPace::Manual};
  FakeMicrophone microphone_{log_};
  RecordingDeviceActions device_;
  SdlPictureCodec pictures_;
  ScreenCapture capture_{pictures_, log_};
  FakeCamera camera_;
  FakeWebViews fakeWebViews_;
  WebViews* webViews_ = &fakeWebViews_;
  OfflineHttpClient offline_;
  HttpClient* http_ = &offline_;
  std::string deviceLocale_;
  std::unique_ptr<SqlitePreferenceStore> prefs_;
  PreferenceStore* otherPrefs_ = nullptr;
  PreferenceStore* prefsInUse_ = nullptr;
  std::unique_ptr<Localization> localization_;
  FixtureVoice voiceKind_;
  std::unique_ptr<DeviceVoice> voice_;
  std::unique_ptr<EmbeddedHostedServices> hostedServices_;
  std::unique_ptr<Reachability> reachability_;
  std::unique_ptr<RealtimeDatabase> database_;
  BehaviourRegistry registry_;
  std::unique_ptr<SceneLoader> loader_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace quillby

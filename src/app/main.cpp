// quillby: wires the real platform, reads the command line and runs the frame loop.

#include <SDL.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppBehaviours.hpp"
#include "app/StepPace.hpp"
#include "platform/audio/FakeMicrophone.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/audio/OutputOnDemand.hpp"
#include "platform/audio/RecordingSink.hpp"
#include "platform/camera/GstCamera.hpp"
#include "platform/database/RealtimeDatabase.hpp"
#include "platform/desktop/ScriptRunner.hpp"
#include "platform/desktop/SdlAudioOutput.hpp"
#include "platform/desktop/SdlFrontEnd.hpp"
#include "platform/desktop/SdlMicrophone.hpp"
#include "platform/desktop/SdlPictureCodec.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/device/DataFolderLock.hpp"
#include "platform/device/DesktopDeviceActions.hpp"
#include "platform/device/HostedServices.hpp"
#include "platform/device/Permissions.hpp"
#include "platform/device/Settings.hpp"
#include "platform/engine/BehaviourRegistry.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/SceneLoader.hpp"
#include "platform/engine/ScreenCapture.hpp"
#include "platform/localization/Locales.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "platform/net/Reachability.hpp"
#include "platform/prefs/SqlitePreferenceStore.hpp"
#include "platform/speech/EspeakVoice.hpp"
#include "platform/webview/HelperWebViews.hpp"

namespace quillby {
namespace {

// The fixed step of headless runs: 120 frames are two seconds of app time, however fast the
// machine gets through them.
constexpr double kFrameSeconds = 1.0 / 60.0;
// The exit status when the data folder's lock is not obtained. It is kept apart from 1 (a failed
// start or script), 2 (a bad command line or script file) and 3 (scene errors).
constexpr int kAlreadyOpenStatus = 4;
constexpr float kFakeMicrophoneLevel = 0.25f;

// What the command line asked for. An empty optional means the flag was not given, which lets
// run() and its helpers fall back to an environment variable, a setting or a default.
struct Options {
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> dataFolder;
  std::optional<std::string> locale;
  std::optional<std::string> now;
  std::optional<std::uint64_t> seed;
  std::optional<long> frames;
  std::optional<std::filesystem::path> sceneFolder;
  std::string firstScene = "login";
  bool headless = false;
  bool windowed = false;  // a script runs in a shown window at the real frame rate
  bool freshData = false;
  // Record from a microphone that hears a steady level, for scripted runs on machines without one.
  bool fakeMicrophone = false;
  int width = 1280;
  int height = 800;
};

const char* kUsage =
    "usage: quillby [--headless] [--script FILE [--windowed]] [--frames N] [--data-dir DIR]\n"
    "               [--fresh-data] [--locale ll_CC] [--now YYYY-MM-DDTHH:MM:SSZ] [--seed N]\n"
    "               [--size WxH] [--scene-dir DIR] [--scene NAME]\n"
    "               [--fake-microphone]\n";

// Reads the flags from left to right; a repeated flag keeps its last value. An unknown flag, a
// missing value or a malformed size gives nothing, and main then prints the usage and exits with
// 2.
std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // Takes the next argument as the flag's value and moves i past it, so the loop does not read
    // it as a flag. It must stay on the right of each &&: there it runs only once the flag's name
    // has matched, otherwise every failed comparison would use up an argument. With no argument
    // left the condition is false and the chain ends in the last else.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    std::optional<std::string> given;
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--windowed") {
      options.windowed = true;
    } else if (flag == "--fake-microphone") {
      options.fakeMicrophone = true;
    } else if (flag == "--fresh-data") {
      options.freshData = true;
    } else if (flag == "--script" && (given = value())) {
      options.script = *given;
    } else if (flag == "--data-dir" && (given = value())) {
      options.dataFolder = *given;
    } else if (flag == "--locale" && (given = value())) {
      options.locale = *given;
    } else if (flag == "--now" && (given = value())) {
      options.now = *given;
    } else if (flag == "--seed" && (given = value())) {
      options.seed = std::strtoull(given->c_str(), nullptr, 10);
    } else if (flag == "--frames" && (given = value())) {
      options.frames = std::strtol(given->c_str(), nullptr, 10);
    } else if (flag == "--scene-dir" && (given = value())) {
      options.sceneFolder = *given;
    } else if (flag == "--scene" && (given = value())) {
      options.firstScene = *given;
    } else if (flag == "--size" && (given = value())) {
      // Both numbers must be read: "1024x768" fills width and height, while "1024" gives a count
      // of 1 and is refused.
      if (std::sscanf(given->c_str(), "%dx%d", &options.width, &options.height) != 2)
        return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  // Checked after the loop so that the two flags may come in either order. Without this rule the
  // emptying would reach the folder from the environment or the default one, where a child's real
  // work may be.
  if (options.freshData && !options.dataFolder) {
    std::cerr << "--fresh-data needs --data-dir: it empties that folder\n";
    return std::nullopt;
  }
  return options;
}

// Removes what is in the folder except the lock file, which run() already holds when it calls
// this; deleting it would take away the file that keeps a second copy out. A failed removal is not
// reported and does not stop the others.
void emptyFolderButTheLock(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().filename() != DataFolderLock::kFileName)
      std::filesystem::remove_all(entry.path(), error);
}

std::filesystem::path assetFolder() {
  // The environment variable wins over the macro of the same name, whose value is fixed when the
  // program is built.
  if (const char* set = std::getenv("QUILLBY_ASSET_DIR")) return set;
  return QUILLBY_ASSET_DIR;
}

// The web view's helper program: the setting "webViewHelper", else the one built beside the app.
// None when it is not there (a machine without WebKitGTK, or the setting "none").
std::vector<std::string> webViewCommand(const Settings& settings) {
  std::filesystem::path helper = settings.get("webViewHelper");
  if (helper == "none") return {};
  if (helper.empty()) {
    std::error_code error;
    // On Linux /proc/self/exe links to the running program, so the helper is found beside it
    // whatever the current directory is.
    helper =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "quillby-webview";
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(helper, error)) return {};
  return {helper.string()};
}

// The command line wins, then a non-empty environment variable, then the default folder.
std::filesystem::path dataFolderOf(const Options& options) {
  if (options.dataFolder) return *options.dataFolder;
  if (const char* set = std::getenv("QUILLBY_DATA_DIR"); set != nullptr && set[0] != '\0')
    return set;
  return defaultDataFolder();
}

// The variables are tried in the order POSIX gives for messages, and an empty one counts as unset.
// The value is handed on as it stands, so it may carry an encoding, as in "en_GB.UTF-8".
std::string deviceLocaleOf(const Options& options) {
  if (options.locale) return *options.locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* set = std::getenv(variable); set != nullptr && set[0] != '\0') return set;
  return "en_US";
}

// The start-up benchmark reads this line.
void logFirstFrame(Log& log, std::chrono::steady_clock::time_point started) {
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - started;
  char line[64];
  std::snprintf(line, sizeof line, "first frame shown %.1f ms after start", elapsed.count());
  log.info(line);
}

// Builds the services as locals, then loops until the window closes, the frame limit is reached,
// no scene is left or the script finishes. Services holds plain pointers to these locals, so they
// must be declared before the engine: locals are destroyed in reverse order, which takes the
// script and the engine down first. The result is the process's exit status.
int run(const Options& options, std::chrono::steady_clock::time_point started) {
  Log log;
  log.addSink(standardErrorSink());

  const auto dataFolder = dataFolderOf(options);
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  if (error) {
    log.error("the data folder " + dataFolder.string() + " cannot be created: " + error.message());
    return 1;
  }
  // One copy of the app per data folder, held before anything in it is read or emptied.
  std::string lockProblem;
  // Kept until run() returns. Being declared before the preferences, the database and the
  // analytics, it is destroyed after them.
  const auto folderLock = DataFolderLock::take(dataFolder, lockProblem);
  if (!folderLock) {
    log.error("quillby does not start: " + lockProblem);
    return kAlreadyOpenStatus;
  }
  // Comes after the lock, so that another copy's files are not removed, and before the stores
  // below open theirs in the same folder.
  if (options.freshData) emptyFolderButTheLock(dataFolder);

  // Scripted runs get a clock they can set; it starts at --now, or at the real time.
  std::unique_ptr<Clock> clock;
  // A second, non-owning pointer to the clock, for the script runner. It is not null there, since
  // a script alone is enough to choose the settable clock.
  SettableClock* settableClock = nullptr;
  if (options.script || options.now) {
    TimePoint start = std::chrono::system_clock::now();
    if (options.now && !parseUtcTime(*options.now, start)) {
      std::cerr << "--now needs a UTC time such as 2026-12-27T08:00:00Z\n";
      return 2;
    }
    auto settable = std::make_unique<SettableClock>(start);
    settableClock = settable.get();
    clock = std::move(settable);
  } else {
    clock = std::make_unique<SystemClock>();
  }

  // The defaults for scripted runs are filled in before the services below are given the settings,
  // and each has() check lets a value from the file win.
  Settings settings = Settings::load(defaultConfigFolder() / "settings.json", log);
  // A scripted run asks no outside address whether the internet answers, unless it names one.
  if (options.script && !settings.has("offline") && !settings.has("reachabilityUrl"))
    settings.set("offline", "true");
  // ... and sees the test camera's moving picture rather than a device.
  if (options.script && !settings.has("camera")) settings.set("camera", "test");
  // ... and opens no web page of the maker's site unless it names a web view helper.
  if (options.script && !settings.has("webViewHelper")) settings.set("webViewHelper", "none");
  // The same --seed starts the generator in the same state on every run; without one, the steady
  // clock's current tick count is the seed.
  Random random(options.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
  SqlitePreferenceStore prefs(dataFolder / "preferences.sqlite", log);
  const auto assets = assetFolder();
  Localization localization(assets / "localization", log);
  startOnStoredLocale(localization, prefs.getString("localeVal", "en_US"));
  // Sound goes to the sound card; headless runs, and machines without one, play into a sink
  // that takes sound at the speed a device would.
  const bool headless = options.headless || (options.script.has_value() && !options.windowed);
  Mixer mixer;
  SdlAudioOutput speakers(log);
  OutputOnDemand speakersWhileSounding(mixer, speakers, log);
  RecordingSink silentOutput(SinkPace::RealTime, 0);
  // In a headless run start() is not called at all, so no sound device is asked for. When it is
  // called and fails, the silent sink takes its place. A script without --windowed counts as
  // headless too.
  if (headless || !speakersWhileSounding.start()) connectMixer(mixer, silentOutput);
  SdlMicrophone deviceMicrophone(log);
  FakeMicrophone fakeMicrophone(log);
  // Both microphones exist, and this reference picks one for the whole run. The cast gives the two
  // branches a common type.
  Microphone& microphone =
      options.fakeMicrophone ? static_cast<Microphone&>(fakeMicrophone) : deviceMicrophone;
  EspeakVoice voice(mixer, log);
  CurlHttpClient http(log);
  Reachability reachability(http, settings);
  DesktopDeviceActions device(log);
  const auto database = openRealtimeDatabase(settings, http, dataFolder, log);
  LocalAnalytics analytics(dataFolder / "analytics.jsonl", *clock, log);
  EmbeddedHostedServices hostedServices;
  SdlPictureCodec pictures;
  ScreenCapture capture(pictures, log);
  Permissions permissions;
  // "camera": "test" shows a test picture in place of the device's cameras; "none" makes a
  // device without cameras.
  GstCamera deviceCameras(log, settings.get("camera") == "test");
  NoCameras noCameras;
  Camera& camera = settings.get("camera") == "none" ? static_cast<Camera&>(noCameras)
                                                    : static_cast<Camera&>(deviceCameras);

  Services services;
  services.log = &log;
  services.clock = clock.get();
  services.random = &random;
  services.prefs = &prefs;
  services.localization = &localization;
  services.voice = &voice;
  services.settings = &settings;
  services.analytics = &analytics;
  services.hostedServices = &hostedServices;
  services.permissions = &permissions;
  services.mixer = &mixer;
  services.microphone = &microphone;
  services.http = &http;
  services.device = &device;
  services.reachability = &reachability;
  services.pictures = &pictures;
  services.capture = &capture;
  services.database = database.get();
  services.camera = &camera;
  services.dataFolder = dataFolder;
  services.assetFolder = assets;
  services.deviceLocale = deviceLocaleOf(options);

  SdlFrontEnd window(log, assets);
  if (!window.open(headless ? WindowMode::Headless : WindowMode::Shown, options.width,
                   options.height, chooseRenderer(settings.get("renderer"))))
    return 1;

  // Built only after the window is open, because the web views ask it for its desktop area. The
  // lambda refers to the window, which therefore has to outlive them.
  HelperWebViews webViews(
      webViewCommand(settings), [&window] { return window.desktopArea(); }, log);
  services.webViews = &webViews;

  BehaviourRegistry registry;
  // Behaviours and scene aliases have to be known before loadScene below, since layouts refer to
  // them by name.
  registerAppBehaviours(registry);
  SceneLoader loader(assets / "scenes");
  // More layouts (the tests' own scenes), and the scene to start on instead of the profiles.
  if (options.sceneFolder) loader.addLayoutFolder(*options.sceneFolder);
  Engine engine(services, registry, loader);
  addAppSceneAliases(engine);
  // Set before the first scene loads and again on each pass of the loop, so that the engine
  // follows a window whose size changes.
  engine.setCanvasSize(window.canvasSize());
  if (!engine.loadScene(options.firstScene)) return 1;

  std::unique_ptr<ScriptRunner> script;
  if (options.script) {
    log.startCapture();
    std::string problem;
    // Parsed after the first scene has loaded but before any step. A script that cannot be read
    // exits with 2, like a bad command line.
    auto commands = ScriptRunner::parse(*options.script, problem);
    if (!commands) {
      std::cerr << problem << '\n';
      return 2;
    }
    script =
        std::make_unique<ScriptRunner>(std::move(*commands), options.script->filename().string(),
                                       engine, window, settableClock, log);
  }

  // Headless runs step as fast as they can by a fixed time; a window steps at its pace (sixty
  // times a second, fewer while the screen is calm) and, between steps, sleeps until input
  // arrives or the next step is due. A step whose picture did not change draws nothing, so a
  // still screen costs only its steps.
  const bool fixedSteps = headless;
  // All three times start equal, so a new window runs at the full rate for at least its first half
  // second.
  auto last = std::chrono::steady_clock::now();
  auto lastInput = last;
  auto lastBusyStep = last;
  bool pointerHeld = false;
  bool drewBefore = false;
  std::vector<InputEvent> input;
  // One pass takes input, steps the engine, draws, captures, advances the script, presents and
  // then sleeps. The frame limit is tested first, so --frames 0 ends before any step.
  for (long frame = 0;; ++frame) {
    if (options.frames && frame >= *options.frames) break;
    input.clear();
    if (!window.pollInput(input)) break;
    const auto now = std::chrono::steady_clock::now();
    // A long stall counts as at most 0.1 s, so that nothing leaps ahead: after three seconds
    // asleep the step is still 0.1 s. The cap must stay above StepPace::kCalmSeconds (about 0.083
    // s), or app time would fall behind real time on a calm screen.
    const double elapsed = std::min(0.1, std::chrono::duration<double>(now - last).count());
    last = now;
    engine.setCanvasSize(window.canvasSize());
    const double frameSeconds = fixedSteps ? kFrameSeconds : elapsed;
    // Fed with the same time the engine is stepped by, so the recorded length keeps up with app
    // time in headless runs too.
    if (options.fakeMicrophone && fakeMicrophone.isRecording())
      fakeMicrophone.feedSeconds(frameSeconds, kFakeMicrophoneLevel);
    if (!input.empty()) lastInput = now;
    // Events are applied in order, so a press and its release in one batch leave pointerHeld
    // false. A press without a release stays held over later passes that bring no input, which
    // keeps the full rate.
    for (const InputEvent& event : input) {
      if (event.type == InputEvent::Type::PointerDown) pointerHeld = true;
      if (event.type == InputEvent::Type::PointerUp) pointerHeld = false;
    }
    // Noted before the step, which may change the scene. Afterwards this pointer is only compared,
    // not followed, because the scene it points to may be gone.
    const Scene* steppedScene = engine.scene();
    const std::uint64_t posesBefore = steppedScene->poses();
    engine.step(frameSeconds, input);
    // Must come before the draw below, which dereferences the scene.
    if (engine.scene() == nullptr) break;
    // This is given real time in seconds, not the step's time, which in headless runs bears no
    // relation to it.
    speakersWhileSounding.closeWhenQuiet(
        std::chrono::duration<double>(now.time_since_epoch()).count());
    const bool drew = window.draw(*engine.scene(), engine.caretField(), engine.frameCount(),
                                  engine.focusedControl());
    // Pose counts are compared only within one scene; a new scene's count says nothing about the
    // old one's.
    const bool posed = engine.scene() == steppedScene && engine.scene()->poses() != posesBefore;
    // A change of scene counts as busy whatever was drawn, so a newly opened screen gets its first
    // half second at the full rate.
    if (engine.scene() != steppedScene || StepPace::busyStep(drew, drewBefore, posed))
      lastBusyStep = now;
    drewBefore = drew;
    // Read after the draw and before present(), because a renderer's back buffer need not keep its
    // contents once presented.
    if (capture.wantsFrame()) capture.frameDrawn(window.readFrame());
    // Advanced after the step and the draw, so the script's next commands meet the state this
    // frame left behind.
    if (script) script->advance();
    window.present();
    if (frame == 0) logFirstFrame(log, started);
    if (script && script->finished()) break;
    if (!fixedSteps) {
      const auto seconds = [now](auto since) {
        return std::chrono::duration<double>(now - since).count();
      };
      // Ages are measured from this pass's start, so input that arrived in this pass has an age of
      // 0 and holds the full rate.
      const double interval = StepPace::interval(
          {seconds(lastInput), seconds(lastBusyStep), pointerHeld, engine.wantsFrame()});
      const double spent =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
      // The pass's own work is taken off the wait: at the full rate of 16.7 ms, 5 ms of work
      // leaves 11.7 ms, and a pass of 20 ms goes straight on to the next.
      if (spent < interval) window.waitForInput(interval - spent);
    }
  }

  log.info(std::to_string(window.framesDrawn()) + " frames drawn in " +
           std::to_string(engine.frameCount()) + " steps");
  // Scene errors outrank a failed script: a run with both exits with 3.
  if (!engine.errors().empty()) {
    std::cerr << "quillby: " << engine.errors().size()
              << " scene error(s); the first: " << engine.errors().front() << '\n';
    return 3;
  }
  if (script && script->failed()) return 1;
  return 0;
}

}  // namespace
}  // namespace quillby

int main(int argc, char** argv) {
  // Taken before anything else, so the first-frame time covers the options, the services and the
  // loading of the scene.
  const auto started = std::chrono::steady_clock::now();
  const auto options = quillby::parseOptions(argc, argv);
  if (!options) {
    std::cerr << quillby::kUsage;
    return 2;
  }
  return quillby::run(*options, started);
}

/*
 * Checks sound sources on scene objects, from the play call to the samples that reach recording
 * speakers. Playback moves on only as a test pulls frames from the speakers, so clips run out
 * without any real waiting. One fixture adds a source from code to a running screen; the other
 * writes a layout, starts an engine on it and looks at the sources the layout made. In the second,
 * the layout must be written before the engine starts.
 */
#include "platform/engine/AudioSource.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "core/login.hpp"
#include "platform/audio/SoundLibrary.hpp"
#include "platform/engine/Scene.hpp"
#include "support/ScreenFixture.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

constexpr std::size_t kTenthOfASecond = 4800;  // at the fixture mixer's 48 kHz

// A source on an object of a running scene, playing into the fixture's speakers.
class AudioSourceOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.arrayPrefs().setBool("firstOpen", false);
    screen.load("login");
    holder = &screen.engine().scene()->root().createChild("sounds");
    source = &holder->add<AudioSource>(AudioContext::of(screen.engine().services()));
    screen.speakers().clear();
  }
  // Peak of the next `frames` frames the speakers pull.
  float listen(std::size_t frames = kTenthOfASecond) {
    // Clearing first makes the peak that of this pull alone. The pull also moves playback on, so
    // two calls hear successive parts of a clip.
    screen.speakers().clear();
    screen.speakers().pull(frames);
    return screen.speakers().peak();
  }
  ScreenFixture screen;
  // Both point into the open scene, which owns the object and its source; they must not be used
  // once the object is destroyed or another scene is loaded.
  GameObject* holder = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceOnScreen, AShippedClipPlaysIntoTheSpeakersUntilItEnds) {
  ASSERT_TRUE(source->play("sounds/correct.wav"));
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(listen(), 0.05f);
  // A tenth of a second was already pulled above, so pulling the full length again runs past the
  // end and makes up for the fraction the cast cuts off.
  listen(static_cast<std::size_t>(source->clip()->lengthSeconds() * 48000));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(listen(), 0.0f);
}

TEST_F(AudioSourceOnScreen, VolumeScalesWhatIsHeard) {
  source->setClip("sounds/victory.wav");
  source->play();
  const float full = listen();
  source->setVolume(0.5f);
  // Played again so that both peaks come from the clip's opening. A full peak of 0.8 would ask for
  // 0.4, give or take 0.016.
  source->play();
  EXPECT_NEAR(listen(), full * 0.5f, full * 0.02f);
  // Volume is capped at 1.
  source->setVolume(3.0f);
  EXPECT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioSourceOnScreen, ALoopingClipKeepsPlayingUntilStopped) {
  source->setLoop(true);
  source->play("sounds/tap.wav");
  listen(48000);  // a second: many times the clip's length
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(listen(), 0.0f);
  source->stop();
  EXPECT_EQ(listen(), 0.0f);
}

TEST_F(AudioSourceOnScreen, DestroyingTheObjectOrLeavingTheSceneSilencesItsSource) {
  source->setLoop(true);
  source->play("sounds/tap.wav");
  holder->destroy();
  // A frame passes before listening, so that a removal left to the engine's step is carried out
  // too.
  screen.frames(1);
  EXPECT_EQ(listen(), 0.0f);

  auto& other = screen.engine().scene()->root().createChild("other");
  other.add<AudioSource>(AudioContext::of(screen.engine().services())).play("sounds/victory.wav");
  // The sound must be heard before the load, or the silence after it would prove nothing.
  ASSERT_GT(listen(), 0.0f);
  screen.load("login");
  EXPECT_EQ(listen(), 0.0f);
}

TEST_F(AudioSourceOnScreen, ACopiedObjectPlaysOnItsOwnSource) {
  source->setClip("sounds/victory.wav");
  source->setVolume(0.5f);
  GameObject& copy = screen.engine().scene()->instantiate(*holder, screen.engine().scene()->root());
  auto* copied = copy.get<AudioSource>();
  ASSERT_NE(copied, nullptr);
  // The copy shares the same clip and takes over the volume, but playing and stopping must act on
  // one source alone, which is tried both ways below.
  EXPECT_EQ(copied->clip(), source->clip());
  EXPECT_EQ(copied->volume(), 0.5f);
  copied->play();
  EXPECT_TRUE(copied->isPlaying());
  EXPECT_FALSE(source->isPlaying());
  source->play();
  copied->stop();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceOnScreen, NothingToPlayIsRefused) {
  EXPECT_FALSE(source->play());
  EXPECT_FALSE(source->play("sounds/missing.wav"));
  // The typed empty pointer picks the overload that takes a clip, not the one that takes a path.
  EXPECT_FALSE(source->play(std::shared_ptr<const AudioClip>()));
  // An empty context gives the source no mixer, so even a good clip is refused.
  AudioSource silent(AudioContext{});
  EXPECT_FALSE(silent.play(std::make_shared<const AudioClip>("x", 1, 8000, std::vector{0.5f})));
  EXPECT_FALSE(silent.isPlaying());
}

// Layouts with "audio" entries, loaded from a folder of the test's own.
class AudioLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // The loader reads only this temporary folder, so the shipped theme is copied in beside the
    // test's layout. Clips still come from the real asset folder.
    std::filesystem::copy_file(
        std::filesystem::path(QUILLBY_SOURCE_DIR) / "assets/scenes/theme.json",
        scenes / "theme.json");
    connectMixer(mixer, speakers);
    services.log = &log;
    services.mixer = &mixer;
    services.assetFolder = std::filesystem::path(QUILLBY_SOURCE_DIR) / "assets";
  }
  void write(const std::string& layout) { std::ofstream(scenes / "sounds.json") << layout; }
  // Call write first. A clip that cannot be had does not make loadScene fail; it shows up in the
  // engine's errors instead.
  Engine& start() {
    loader = std::make_unique<SceneLoader>(scenes.path());  // after the theme is in place
    engine = std::make_unique<Engine>(services, registry, *loader);
    EXPECT_TRUE(engine->loadScene("sounds"));
    return *engine;
  }
  AudioSource& sourceOn(const char* name) {
    return *engine->scene()->find(name)->get<AudioSource>();
  }
  bool heard() {
    speakers.clear();
    speakers.pull(kTenthOfASecond);
    return speakers.heardSound();
  }

  // Members are destroyed from last to first, so the engine goes before the loader, registry,
  // services and mixer it was built with; keep this order.
  TempFolder scenes;
  Log log;
  Mixer mixer;
  RecordingSink speakers{SinkPace::Manual};
  Services services;
  BehaviourRegistry registry;
  std::unique_ptr<SceneLoader> loader;
  std::unique_ptr<Engine> engine;
};

TEST_F(AudioLayout, ReadsEverySettingAndTheClipAtLoad) {
  write(R"({"objects": [
    {"name": "tap", "audio": {"clip": "sounds/tap.wav"}},
    {"name": "speech", "audio": {"clip": "sounds/coin.wav", "volume": 0.25, "loop": true,
                                 "playOnAwake": true, "effect": false}}]})");
  start();
  EXPECT_EQ(engine->errors(), std::vector<std::string>{});
  // The tap entry names only its clip, so these checks pin down the defaults, while speech changes
  // each of them.
  const AudioSource& tap = sourceOn("tap");
  EXPECT_EQ(tap.clipPath(), "sounds/tap.wav");
  ASSERT_NE(tap.clip(), nullptr);
  EXPECT_EQ(tap.volume(), 1.0f);
  EXPECT_FALSE(tap.loop());
  EXPECT_FALSE(tap.playOnAwake);
  EXPECT_TRUE(tap.soundEffect);
  const AudioSource& speech = sourceOn("speech");
  EXPECT_EQ(speech.volume(), 0.25f);
  EXPECT_TRUE(speech.loop());
  EXPECT_TRUE(speech.playOnAwake);
  EXPECT_FALSE(speech.soundEffect);
  EXPECT_EQ(services.sounds, nullptr);  // the engine made its own library
  EXPECT_EQ(engine->services().sounds->loadedCount(), 2u);
}

TEST_F(AudioLayout, PlayOnAwakeWaitsUntilTheObjectIsShown) {
  // The fanfare is not hidden itself; only its parent is, so waiting has to take the parents into
  // account.
  write(R"({"objects": [
    {"name": "panel", "active": false, "children": [
      {"name": "fanfare", "audio": {"clip": "sounds/victory.wav", "playOnAwake": true}}]}]})");
  start();
  engine->step(1.0 / 60);
  EXPECT_FALSE(heard());
  engine->scene()->find("panel")->setActive(true);
  // Activation alone is not relied on: the source gets a step in which to start before anything is
  // pulled.
  engine->step(1.0 / 60);
  EXPECT_TRUE(heard());
}

TEST_F(AudioLayout, AClipThatCannotBeHadIsASceneError) {
  // The first clip does not exist. The second does, but its path climbs out of the asset folder,
  // and that is refused as well.
  write(R"({"objects": [
    {"name": "a", "audio": {"clip": "sounds/nothing-here.wav"}},
    {"name": "b", "audio": {"clip": "../assets/sounds/tap.wav"}}]})");
  start();
  EXPECT_EQ(engine->errors().size(), 2u);
  EXPECT_EQ(sourceOn("b").clip(), nullptr);
}

TEST_F(AudioLayout, UnloadingKeepsTheClipsOfTheOpenScene) {
  write(R"({"objects": [{"name": "tap", "audio": {"clip": "sounds/tap.wav"}}]})");
  start();
  SoundLibrary& sounds = *engine->services().sounds;
  // The result is not kept, so no source holds this clip and unloading may drop it. The count of 1
  // left below is the tap, still held by its source.
  sounds.clip("sounds/wrong.wav");
  int unloads = 0;
  engine->assetsUnloaded.addListener([&unloads] { ++unloads; });
  engine->unloadUnusedAssets();
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(sounds.loadedCount(), 1u);
  EXPECT_TRUE(sourceOn("tap").play());
}

}  // namespace
}  // namespace quillby

/*
 * Exercises the mute switch, the volume level and the low-memory cleanup, with their behaviours
 * attached to bare objects in a running "login" scene. Muting works through the static flag
 * login::soundsAreMuted, which muteSounds flips and saves and which sources marked as sound
 * effects obey. SetSound sends a level to the mixer and the preferences under the same name,
 * musicVol, and applySavedVolume carries the saved level back to the mixer. Whether a source is
 * heard is judged at the speakers, not only by its own state.
 */
#include <gtest/gtest.h>

#include "core/AudioScript.hpp"
#include "core/LowMemoryTrigger.hpp"
#include "core/login.hpp"
#include "core/muteSounds.hpp"
#include "platform/audio/SoundLibrary.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/Scene.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// The sound helpers on objects added to a running profile screen, as any screen would hold them.
class SoundSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.arrayPrefs().setBool("firstOpen", false);
    screen.load("login");
  }
  GameObject& root() { return screen.engine().scene()->root(); }
  template <typename T>
  T& attach(const char* name) {
    T& behaviour = root().createChild(name).add<T>();
    screen.frames(1);  // started, with its scene
    return behaviour;
  }
  AudioSource& source(bool soundEffect) {
    auto& made =
        root().createChild("source").add<AudioSource>(AudioContext::of(screen.engine().services()));
    made.soundEffect = soundEffect;
    made.setClip("sounds/coin.wav");
    return made;
  }
  bool heard(AudioSource& played) {
    // Cleared first, so that output left from an earlier source is not taken for this one.
    screen.speakers().clear();
    played.play();
    screen.speakers().pull(4800);
    return screen.speakers().heardSound();
  }
  ScreenFixture screen;
};

TEST_F(SoundSettings, MutingSilencesSoundEffectsButNeverSpeech) {
  const struct {
    bool muted;
    bool soundEffect;
    bool plays;
  } cases[] = {
      {false, true, true},
      {false, false, true},
      {true, true, false},
      {true, false, true},  // spoken words, sentences and definitions
  };
  for (const auto& row : cases) {
    login::soundsAreMuted = row.muted;
    AudioSource& played = source(row.soundEffect);
    EXPECT_EQ(heard(played), row.plays) << "muted " << row.muted << ", effect " << row.soundEffect;
    // A muted effect does not count as playing at all, rather than running on silently.
    EXPECT_EQ(played.isPlaying(), row.plays);
    // Stopped so that this source cannot be heard in the next row's check.
    played.stop();
  }
}

TEST_F(SoundSettings, TwoMutePressesRestoreTheSavedStateAndTheIcon) {
  for (bool mutedAtFirst : {false, true}) {
    login::soundsAreMuted = mutedAtFirst;
    GameObject& icon = root().createChild("soundImage");
    // The icon is active while sounds are muted, so it has to start in step with the flag; each
    // press then flips both.
    icon.setActive(mutedAtFirst);
    auto& button = attach<muteSounds>("muteButton");
    button.soundImage = &icon;

    button.buttonclicked();
    EXPECT_EQ(login::soundsAreMuted, !mutedAtFirst);
    EXPECT_EQ(icon.activeSelf(), !mutedAtFirst);
    // Muted is stored as 1 and audible as 0. The default of -1 is neither, so a key that was never
    // written would fail the check.
    EXPECT_EQ(screen.prefs().getInt("soundsAreMuted", -1), mutedAtFirst ? 0 : 1);

    button.buttonclicked();
    EXPECT_EQ(login::soundsAreMuted, mutedAtFirst);
    EXPECT_EQ(icon.activeSelf(), mutedAtFirst);
    EXPECT_EQ(screen.prefs().getInt("soundsAreMuted", -1), mutedAtFirst ? 1 : 0);
  }
}

TEST_F(SoundSettings, TheMuteOutlivesTheRun) {
  // This time soundImage is left unset, so an object of this name must already be in the scene for
  // the button to find.
  GameObject& icon = root().createChild("soundImage");
  icon.setActive(false);
  attach<muteSounds>("muteButton").buttonclicked();  // finds its icon by the default name
  EXPECT_TRUE(icon.activeSelf());
  screen.restart("login");
  EXPECT_TRUE(login::soundsAreMuted);
  EXPECT_FALSE(heard(source(true)));
}

TEST_F(SoundSettings, TheVolumeLevelReachesTheMixerAndIsStoredUnchanged) {
  // The preference keeps the level as given while the mixer stops at -80: a level of -120 is
  // stored as -120 but plays at -80. The level 6 passes through both unchanged.
  const struct {
    float level;
    float mixerDecibels;  // the mixer keeps its own range
  } cases[] = {{0, 0}, {-12.5f, -12.5f}, {-80, -80}, {-120, -80}, {6, 6}};
  auto& volume = attach<AudioScript>("volume");
  for (const auto& row : cases) {
    volume.SetSound(row.level);
    // The default of 99 is none of the levels in the table, so a missing key cannot pass for a
    // saved one.
    EXPECT_EQ(screen.prefs().getFloat("musicVol", 99), row.level);
    EXPECT_EQ(screen.mixer().parameter("musicVol"), row.mixerDecibels);
  }
}

TEST_F(SoundSettings, TheSliderHandsItsLevelAsText) {
  auto& volume = attach<AudioScript>("volume");
  // The handler is fetched by name and takes its argument as text or as a number, so both forms
  // must end in the same stored float.
  const auto& setSound = *volume.handler("SetSound");
  setSound(std::string("-20.25"));
  EXPECT_EQ(screen.prefs().getFloat("musicVol"), -20.25f);
  setSound(-7);
  EXPECT_EQ(screen.prefs().getFloat("musicVol"), -7.0f);
  // Text that is not wholly a usable number is refused: "-3dB" is not cut down to -3, and "nan" is
  // turned away too. The last good level, -7, stays stored.
  for (const char* bad : {"", "loud", "-3dB", "nan"}) setSound(std::string(bad));
  EXPECT_EQ(screen.prefs().getFloat("musicVol"), -7.0f);
  EXPECT_TRUE(screen.log().capturedContains(LogLevel::Error, "SetSound"));
}

TEST_F(SoundSettings, TheSavedVolumeIsAppliedToANewRun) {
  AudioScript::applySavedVolume(screen.prefs(), screen.mixer());
  EXPECT_EQ(screen.mixer().parameter("musicVol"), 0.0f);  // never moved: full volume
  attach<AudioScript>("volume").SetSound(-30);
  // Puts the mixer back to 0, as at the start of a run, so that the -30 below can come only from
  // the preferences.
  screen.mixer().setParameter("musicVol", 0);
  AudioScript::applySavedVolume(screen.prefs(), screen.mixer());
  EXPECT_EQ(screen.mixer().parameter("musicVol"), -30.0f);
}

TEST_F(SoundSettings, ALowMemoryWarningDropsTexturesAndUnusedClips) {
  auto& trigger = attach<LowMemoryTrigger>("lowMemory");
  ASSERT_NE(trigger._textures, nullptr);
  EXPECT_TRUE(trigger._textures->empty());
  trigger._textures->push_back("art/lobby/room.svg");
  // Kept to show that the warning puts a new list in place instead of emptying the old one.
  const auto before = trigger._textures;

  AudioSource& inUse = source(true);
  SoundLibrary& sounds = *screen.engine().services().sounds;
  sounds.clip("sounds/streak.wav");  // read once, held by no one
  // Two clips are loaded: coin.wav, which the source holds, and streak.wav, which nothing holds.
  // The warning may drop only the second, so the count falls to 1 and the source can still be
  // heard.
  ASSERT_EQ(sounds.loadedCount(), 2u);

  screen.engine().lowMemory.invoke();
  EXPECT_NE(trigger._textures, before);
  EXPECT_TRUE(trigger._textures->empty());
  EXPECT_EQ(sounds.loadedCount(), 1u);
  EXPECT_TRUE(heard(inUse));
}

TEST_F(SoundSettings, ALowMemoryTriggerStopsListeningWhenItsObjectGoes) {
  // Counted before the trigger is attached, as the number to come back to.
  const std::size_t listeners = screen.engine().lowMemory.listenerCount();
  attach<LowMemoryTrigger>("lowMemory").gameObject().destroy();
  // destroy() takes effect with the next frame, so the trigger is still listening here and stops
  // only after frames(1).
  EXPECT_EQ(screen.engine().lowMemory.listenerCount(), listeners + 1);
  screen.frames(1);
  EXPECT_EQ(screen.engine().lowMemory.listenerCount(), listeners);
  screen.engine().lowMemory.invoke();  // nothing left to call into
}

}  // namespace
}  // namespace quillby

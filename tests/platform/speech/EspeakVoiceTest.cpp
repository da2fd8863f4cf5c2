#include "platform/speech/EspeakVoice.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/audio/RecordingSink.hpp"
#include "platform/engine/Log.hpp"
#include "platform/speech/EspeakLanguage.hpp"
#include "platform/speech/LoggingVoice.hpp"

namespace quillby {
namespace {

using namespace std::chrono_literals;

// Polls `condition` for up to `limit`; speech is timed by the bench, not here.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (condition()) return true;
    std::this_thread::sleep_for(2ms);
  }
  // One last look after the deadline, so a condition that came true during the final sleep still
  // counts.
  return condition();
}

TEST(EspeakLanguage, LocaleTagsMapToSynthesiserLanguages) {
  struct Case {
    std::string_view tag;
    std::string_view language;
    bool fallback;
  };
  // The flag marks a substitute: en-AU is served by en-gb and it-IT by en-us, both with fallback
  // true, while sv_se maps to sv without it although its case and separator differ.
  for (const Case c :
       {Case{"en-US", "en-us", false}, Case{"en-GB", "en-gb", false}, Case{"en-AU", "en-gb", true},
        Case{"fr-FR", "fr", false}, Case{"es-ES", "es", false}, Case{"de-DE", "de", false},
        Case{"sv-SE", "sv", false}, Case{"sv_se", "sv", false}, Case{"it-IT", "en-us", true},
        Case{"", "en-us", true}}) {
    const EspeakLanguage result = espeakLanguageFor(c.tag);
    EXPECT_EQ(result.language, c.language) << c.tag;
    EXPECT_EQ(result.fallback, c.fallback) << c.tag;
  }
}

class EspeakVoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.startCapture();
    ASSERT_TRUE(connectMixer(mixer_, sink_));
  }

  // Members are destroyed in reverse order and after the test body's own voices, so the mixer and
  // the log outlive each voice built on them.
  Log log_;
  Mixer mixer_{48000, 2};
  RecordingSink sink_{SinkPace::RealTime};
};

TEST_F(EspeakVoiceTest, SpeaksEveryLanguageOfTheApp) {
  EspeakVoice voice(mixer_, log_);
  struct Case {
    const char* tag;
    const char* selected;
  };
  // Each switch must really change the synthesiser's voice, including back to one used before.
  for (const Case c : {Case{"en-US", "en-us"}, Case{"en-GB", "en-gb"}, Case{"fr-FR", "fr-fr"},
                       Case{"en-AU", "en-gb"}, Case{"es-ES", "es"}, Case{"de-DE", "de"},
                       Case{"sv-SE", "sv"}, Case{"fr-FR", "fr-fr"}, Case{"en-US", "en-us"}}) {
    // Without this the peak of the previous language would satisfy the sound check below.
    sink_.clear();
    voice.initialise(c.tag);
    EXPECT_EQ(voice.localeTag(), c.tag);
    voice.speak("hello");
    EXPECT_TRUE(voice.isSpeaking()) << c.tag << ": queued texts count as speaking";
    EXPECT_TRUE(eventually([&] { return sink_.peak() > 0.05f; })) << c.tag;
    EXPECT_TRUE(eventually([&] { return !voice.isSpeaking(); })) << c.tag;
    // The selected name need not equal the mapped one: fr-FR maps to fr, yet the voice reports
    // fr-fr.
    EXPECT_EQ(voice.selectedLanguage(), c.selected) << c.tag;
  }
  EXPECT_TRUE(log_.capturedContains(LogLevel::Info, "en-AU")) << "the fallback is logged";
  EXPECT_TRUE(log_.captured(LogLevel::Error).empty());
}

TEST_F(EspeakVoiceTest, StopDropsTheQueueAndTheSoundBeingHeard) {
  EspeakVoice voice(mixer_, log_);
  voice.initialise("en-GB");
  const std::string longText =
      "This sentence is long enough to keep the voice busy for a good few seconds of sound.";
  // Five long sentences leave others still queued when the first sound arrives, so stop has both a
  // queue and a playing sound to drop.
  for (int i = 0; i < 5; ++i) voice.speak(longText);
  ASSERT_TRUE(eventually([&] { return sink_.heardSound(); }));
  voice.stop();
  EXPECT_FALSE(voice.isSpeaking());
  // Nothing queued before the stop is heard after it.
  std::this_thread::sleep_for(300ms);
  // Sound already on its way to the sink may land in the first 300 ms; clearing here means only
  // what comes later is judged.
  sink_.clear();
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(sink_.heardSound());
  EXPECT_FALSE(voice.isSpeaking());
  // The voice speaks again after a stop.
  voice.speak("cat");
  EXPECT_TRUE(eventually([&] { return sink_.heardSound(); }));
}

TEST_F(EspeakVoiceTest, SpeakNeverWaitsForTheSynthesiser) {
  EspeakVoice voice(mixer_, log_);
  voice.initialise("de-DE");
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < 50; ++i) voice.speak("Guten Morgen, wie geht es dir heute?");
  const auto queued = std::chrono::steady_clock::now() - started;
  // Fifty sentences take seconds to synthesise and far longer to hear.
  EXPECT_LT(queued, 500ms);
  EXPECT_TRUE(voice.isSpeaking());
  voice.stop();
}

TEST_F(EspeakVoiceTest, BlankTextsAreNotSpoken) {
  EspeakVoice voice(mixer_, log_);
  // No initialise comes first, so blank texts are also tried on a voice that has no language yet.
  voice.speak("");
  voice.speak("  \n");
  EXPECT_FALSE(voice.isSpeaking());
  EXPECT_EQ(voice.localeTag(), "") << "empty before the first initialisation";
}

TEST_F(EspeakVoiceTest, TwoVoicesKeepTheirOwnLanguages) {
  EspeakVoice english(mixer_, log_);
  EspeakVoice swedish(mixer_, log_);
  english.initialise("en-US");
  swedish.initialise("sv-SE");
  // Both voices get texts in turn, so their queues fill together; both must drain without an error
  // being logged.
  for (int i = 0; i < 3; ++i) {
    english.speak("one");
    swedish.speak("ett");
  }
  EXPECT_TRUE(eventually([&] { return !english.isSpeaking() && !swedish.isSpeaking(); }));
  EXPECT_TRUE(sink_.heardSound());
  EXPECT_TRUE(log_.captured(LogLevel::Error).empty());
}

TEST(LoggingVoice, LogsWhatItWouldSay) {
  Log log;
  log.startCapture();
  LoggingVoice voice(log);
  voice.initialise("fr-FR");
  voice.speak("bonjour");
  EXPECT_EQ(voice.localeTag(), "fr-FR");
  EXPECT_FALSE(voice.isSpeaking());
  EXPECT_TRUE(log.capturedContains(LogLevel::Info, "bonjour"));
}

// Where the synthesiser's library cannot be loaded the voice stays silent, says why, and texts
// given to it still end.
TEST_F(EspeakVoiceTest, WithoutItsLibraryTheVoiceIsSilentAndSaysWhy) {
  const std::string missing = "libquillby-not-installed.so.1";
  EspeakVoice voice(mixer_, log_, missing);
  voice.initialise("en-GB");
  voice.speak("hello");
  voice.speak("again");
  EXPECT_TRUE(eventually([&] { return !voice.isSpeaking(); }));
  EXPECT_EQ(sink_.peak(), 0.0f);
  EXPECT_EQ(voice.localeTag(), "en-GB");
  EXPECT_TRUE(voice.selectedLanguage().empty());
  EXPECT_TRUE(log_.capturedContains(LogLevel::Error, "the device voice is silent: " + missing));
}

}  // namespace
}  // namespace quillby

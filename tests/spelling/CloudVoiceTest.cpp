/*
 * Checks the cloud voice client against a fake service over real HTTP calls. A request is started,
 * waitForCall waits for its reply, and the voice object then turns the reply into a voice list or
 * an audio clip, or into nothing when it cannot be used. Because the reply is a plain value, the
 * failure cases can hand in replies without any call. The remaining tests cover how the client is
 * set up and how language tags map to voices.
 */
#include "platform/speech/CloudVoice.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/device/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "spelling/FakeVoiceService.hpp"
#include "spelling/VoiceChoice.hpp"

#include "support/WaitForCall.hpp"

namespace quillby {
namespace {

using namespace std::chrono_literals;

class CloudVoiceService : public ::testing::Test {
 protected:
  // Capturing has to start before the calls, since the tests later look through the logged lines.
  void SetUp() override { log.startCapture(); }
  Log log;
  FakeVoiceService service;
  CurlHttpClient http{log};
};

TEST_F(CloudVoiceService, ListsVoicesAndOffersTheWaveNetVoicesOfTheLanguage) {
  CloudVoice voice(http, log, service.host(), service.key());
  const auto voices = voice.voicesOf(waitForCall(voice.requestVoices("en-GB")));
  ASSERT_TRUE(voices.has_value());
  ASSERT_EQ(voices->size(), 4u);
  EXPECT_EQ((*voices)[2].name, "en-GB-Wavenet-B");
  EXPECT_EQ((*voices)[2].ssmlGender, "MALE");
  EXPECT_EQ((*voices)[2].naturalSampleRateHertz, 22050);
  EXPECT_EQ((*voices)[2].languageCodes, std::vector<std::string>{"en-GB"});
  EXPECT_EQ(service.voiceLanguages(), std::vector<std::string>{"en-GB"});
  // The service lists four voices for the language, but only the two WaveNet ones are offered.
  EXPECT_EQ(offeredVoiceNames(*voices, "en-GB"),
            (std::vector<std::string>{"en-GB-Wavenet-A", "en-GB-Wavenet-B"}));
}

TEST_F(CloudVoiceService, SynthesisesLinear16AtTheVoicesRateAndDecodesTheWave) {
  CloudVoice voice(http, log, service.host(), service.key());
  const CloudVoiceRecord male{{"en-GB"}, "en-GB-Wavenet-B", "MALE", 22050};
  const auto clip =
      voice.clipOf(waitForCall(voice.requestSynthesis(synthesisFor(male, "cat", false, true))));
  ASSERT_TRUE(clip.has_value());
  // The request asks for 22050 and the clip still has 24000, so the rate is taken from the
  // returned wave. At that rate 12000 frames last half a second.
  EXPECT_EQ(clip->frequency(), 24000);
  EXPECT_EQ(clip->frames(), 12000u);

  ASSERT_EQ(service.syntheses().size(), 1u);
  const auto body = service.syntheses().front();
  EXPECT_EQ(body["input"]["text"], "cat");
  EXPECT_FALSE(body["input"].contains("ssml"));
  EXPECT_EQ(body["voice"]["name"], "en-GB-Wavenet-B");
  EXPECT_EQ(body["voice"]["languageCode"], "en-GB");
  EXPECT_EQ(body["voice"]["ssmlGender"], "MALE");
  EXPECT_EQ(body["audioConfig"]["audioEncoding"], "LINEAR16");
  EXPECT_EQ(body["audioConfig"]["sampleRateHertz"], 22050);
  EXPECT_DOUBLE_EQ(body["audioConfig"]["speakingRate"].get<double>(), 0.4);
  EXPECT_DOUBLE_EQ(body["audioConfig"]["pitch"].get<double>(), 1.0);
  EXPECT_FALSE(body["audioConfig"].contains("effectsProfileId"));

  // The third argument chooses between plain text and SSML, and the fourth between the slow rate
  // of 0.4 and the normal 1.0.
  const SynthesisRequest ssml = synthesisFor(male, "<speak>cat</speak>", true, false);
  EXPECT_DOUBLE_EQ(ssml.speakingRate, 1.0);
  EXPECT_EQ(nlohmann::json::parse(CloudVoice::synthesisBody(ssml))["input"]["ssml"],
            "<speak>cat</speak>");
}

TEST_F(CloudVoiceService, AWrongKeyOrABadAnswerGivesNothingAndTheKeyIsNeverLogged) {
  CloudVoice wrongKey(http, log, service.host(), "not-the-key");
  EXPECT_FALSE(wrongKey.voicesOf(waitForCall(wrongKey.requestVoices("en-GB"))).has_value());
  CloudVoice voice(http, log, service.host(), service.key());
  EXPECT_FALSE(voice.clipOf({200, R"({"audioContent": "***"})", ""}).has_value());
  EXPECT_FALSE(voice.clipOf({200, "not json", ""}).has_value());
  // Four base64 characters carry three bytes, so the 8 extra ones add 6 bytes. The division drops
  // at most 2, which leaves the audio over the limit for any value of the constant.
  const std::string tooLong(CloudVoice::kMostAudioBytes / 3 * 4 + 8, 'A');
  EXPECT_FALSE(voice.clipOf({200, R"({"audioContent": ")" + tooLong + "\"}", ""}).has_value());
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "audio is longer than"));
  EXPECT_FALSE(voice.voicesOf({0, "", "timed out"}).has_value());
  // A valid answer without voices is an empty list, which stays distinct from a failed call, where
  // there is no list at all.
  EXPECT_EQ(voice.voicesOf({200, "{}", ""})->size(), 0u);
  for (const auto& line : log.captured(LogLevel::Error)) {
    EXPECT_EQ(line.find(service.key()), std::string::npos) << line;
    EXPECT_EQ(line.find("not-the-key"), std::string::npos) << line;
  }
}

TEST(CloudVoiceSettings, ComesFromTheSettingsAndNeedsAKey) {
  Log log;
  OfflineHttpClient http;
  // The lookup function finds nothing, so the outcome depends only on the values passed in the
  // map.
  Settings none({}, [](const std::string&) { return std::nullopt; });
  EXPECT_FALSE(CloudVoice::fromSettings(http, log, none)->configured());
  Settings keyed({{"ttsKey", "k"}}, [](const std::string&) { return std::nullopt; });
  EXPECT_TRUE(CloudVoice::fromSettings(http, log, keyed)->configured());
}

TEST(VoiceLanguagesTest, PositionsAndTags) {
  EXPECT_EQ(voiceLanguageCodes().size(), 51u);
  // A tag outside the list, such as "pt-BR" or an empty one, falls back to position 13, which is
  // "en-US". Positions count from 0 and depend on the list's order, so a new language in the
  // middle would shift those after it.
  const std::pair<std::string_view, int> positions[] = {{"en-AU", 10}, {"en-GB", 12}, {"en-US", 13},
                                                        {"fr-FR", 17}, {"de-DE", 18}, {"es-ES", 42},
                                                        {"sv-SE", 44}, {"pt-BR", 13}, {"", 13}};
  for (const auto& [tag, position] : positions) EXPECT_EQ(positionOfVoiceTag(tag), position) << tag;
  EXPECT_EQ(voiceLanguageTag(12), "en-GB");
  EXPECT_EQ(voiceLanguageTag(32), "cmn-CN");
  EXPECT_EQ(voiceLanguageOfLocale("de_DE").defaultVoice, "de-DE-Wavenet-A");
  EXPECT_EQ(voiceLanguageOfLocale("pt_BR").tag, "en-US");
}

}  // namespace
}  // namespace quillby

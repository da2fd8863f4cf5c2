#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/Mixer.hpp"
#include "platform/desktop/SdlAudioOutput.hpp"
#include "platform/desktop/SdlMicrophone.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {
namespace {

using namespace std::chrono_literals;

// The tests run with SDL's dummy audio driver: a device that plays into nothing and has no
// microphone, as a headless machine does.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    log_.startCapture();
  }
  Log log_;
};

TEST_F(SdlAudioTest, OutputPullsFromTheMixerUntilClosed) {
  Mixer mixer(44100, 2);
  const SourceId source = mixer.createSource();
  mixer.play(source,
             std::make_shared<const AudioClip>("tone", 1, 44100, std::vector<float>(4410, 0.2f)));
  SdlAudioOutput output(log_);
  ASSERT_TRUE(connectMixer(mixer, output))
      << ::testing::PrintToString(log_.captured(LogLevel::Error));
  EXPECT_TRUE(output.isOpen());
  EXPECT_FALSE(connectMixer(mixer, output)) << "already open";
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (mixer.isPlaying(source) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(5ms);
  EXPECT_FALSE(mixer.isPlaying(source)) << "the device consumed the clip";
  output.close();
  EXPECT_FALSE(output.isOpen());
  output.close();
}

// The dummy driver lists one capture device that hears silence; without a driver there is none.
TEST_F(SdlAudioTest, MicrophoneRecordsAFullLengthClipOrRefusesWithoutADevice) {
  SdlMicrophone microphone(log_);
  const auto devices = microphone.devices();
  if (devices.empty()) {
    EXPECT_FALSE(microphone.start("", Looping::Loop, 10, 22100));
    EXPECT_FALSE(microphone.end().has_value());
    return;
  }
  ASSERT_TRUE(microphone.start(devices.front(), Looping::Loop, 1, 22100))
      << ::testing::PrintToString(log_.captured(LogLevel::Error));
  EXPECT_TRUE(microphone.isRecording());
  std::this_thread::sleep_for(100ms);
  const auto clip = microphone.end();
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->frequency(), 22100);
  EXPECT_EQ(clip->frames(), 22100u);
  EXPECT_FALSE(microphone.isRecording());
}

}  // namespace
}  // namespace quillby

#include "platform/audio/OutputOnDemand.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/Mixer.hpp"
#include "platform/audio/RecordingSink.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {
namespace {

// A sink pulled by the test, which can be told to refuse being opened.
class RefusingSink final : public AudioOutput {
 public:
  bool open(int frequency, int channels, Render render) override {
    ++opens;
    return !refuse && sink.open(frequency, channels, std::move(render));
  }
  void close() override { sink.close(); }
  bool isOpen() const override { return sink.isOpen(); }

  RecordingSink sink;
  bool refuse = false;
  int opens = 0;
};

class OutputOnDemandTest : public ::testing::Test {
 protected:
  void SetUp() override { log.startCapture(); }
  std::shared_ptr<const AudioClip> tone(std::size_t frames) const {
    return std::make_shared<const AudioClip>("tone", 1, 1000, std::vector<float>(frames, 0.5f));
  }

  Log log;
  Mixer mixer{1000, 1};
  RefusingSink speakers;
  OutputOnDemand onDemand{mixer, speakers, log, 3.0};
};

// Open while something sounds or lately did; closed after three quiet seconds; the next sound
// opens it again and is heard from its first sample.
TEST_F(OutputOnDemandTest, TheDeviceSleepsThroughQuietAndWakesForTheNextSound) {
  ASSERT_TRUE(onDemand.start());
  const SourceId source = mixer.createSource();
  ASSERT_TRUE(mixer.play(source, tone(5000)));
  for (double now : {0.0, 2.0, 4.0, 6.0}) {
    onDemand.closeWhenQuiet(now);
    EXPECT_TRUE(onDemand.isOpen()) << "a five-second sound still plays at " << now;
  }
  speakers.sink.pull(5000);
  ASSERT_TRUE(mixer.silent());
  onDemand.closeWhenQuiet(7.0);
  onDemand.closeWhenQuiet(8.5);
  EXPECT_TRUE(onDemand.isOpen()) << "quiet for less than three seconds since it was last heard";
  onDemand.closeWhenQuiet(9.5);
  EXPECT_FALSE(onDemand.isOpen());

  speakers.sink.clear();
  ASSERT_TRUE(mixer.play(source, tone(10)));
  EXPECT_TRUE(onDemand.isOpen());
  EXPECT_EQ(speakers.opens, 2);
  speakers.sink.pull(10);
  EXPECT_EQ(speakers.sink.samples(), std::vector<float>(10, 0.5f));
}

// A click that starts and ends between two checks keeps the device open three seconds more,
// rather than closing it under the tail still in the device's buffer.
TEST_F(OutputOnDemandTest, ASoundBetweenTwoChecksCountsAsHeard) {
  ASSERT_TRUE(onDemand.start());
  onDemand.closeWhenQuiet(0.0);
  const SourceId source = mixer.createSource();
  ASSERT_TRUE(mixer.play(source, tone(20)));
  speakers.sink.pull(20);
  onDemand.closeWhenQuiet(4.0);
  EXPECT_TRUE(onDemand.isOpen());
  onDemand.closeWhenQuiet(7.5);
  EXPECT_FALSE(onDemand.isOpen());
}

// A device that cannot be opened again does not leave a sound playing that nothing pulls: what
// waits for it to end goes on.
TEST_F(OutputOnDemandTest, ADeviceThatCannotOpenAgainStopsTheSoundAndSaysSo) {
  ASSERT_TRUE(onDemand.start());
  onDemand.closeWhenQuiet(0.0);
  onDemand.closeWhenQuiet(5.0);
  ASSERT_FALSE(onDemand.isOpen());
  speakers.refuse = true;
  const SourceId source = mixer.createSource();
  mixer.play(source, tone(100));
  EXPECT_FALSE(mixer.isPlaying(source));
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "cannot be opened again"));
}

TEST_F(OutputOnDemandTest, ADeviceThatCannotOpenAtStartIsLeftToAnotherOutput) {
  speakers.refuse = true;
  EXPECT_FALSE(onDemand.start());
  const SourceId source = mixer.createSource();
  mixer.play(source, tone(100));
  EXPECT_TRUE(mixer.isPlaying(source)) << "the mixer is the other output's to pull";
  EXPECT_EQ(speakers.opens, 1);
}

}  // namespace
}  // namespace quillby

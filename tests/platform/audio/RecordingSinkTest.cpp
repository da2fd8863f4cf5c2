/*
 * Tests an output that pulls sound from a render callback and remembers what it got, either when
 * the test asks for frames or paced by the clock. Pulling works only between open and close.
 */
#include "platform/audio/RecordingSink.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace quillby {
namespace {

// The callback fills frames times channels values, so its channel count must match the one given
// to open().
AudioOutput::Render constant(float value, int channels) {
  return [value, channels](float* out, std::size_t frames) {
    std::fill_n(out, frames * static_cast<std::size_t>(channels), value);
  };
}

TEST(RecordingSink, ManualPaceKeepsWhatIsPulledUpToItsLimit) {
  RecordingSink sink(SinkPace::Manual, 0.01);  // 10 frames at 1000 Hz
  EXPECT_FALSE(sink.pull(4)) << "not open yet";
  ASSERT_TRUE(sink.open(1000, 2, constant(0.5f, 2)));
  EXPECT_FALSE(sink.open(1000, 2, constant(0.5f, 2))) << "already open";
  ASSERT_TRUE(sink.pull(4));
  // 4 and 8 frames are all counted, but storage ends at 10 frames, which is 20 stereo samples.
  ASSERT_TRUE(sink.pull(8));
  EXPECT_EQ(sink.framesPulled(), 12u);
  EXPECT_EQ(sink.samples().size(), 20u);
  EXPECT_TRUE(sink.heardSound());
  EXPECT_FLOAT_EQ(sink.peak(), 0.5f);
  sink.clear();
  EXPECT_FALSE(sink.heardSound());
  EXPECT_TRUE(sink.samples().empty());
  sink.close();
  EXPECT_FALSE(sink.pull(1));
}

TEST(RecordingSink, RealTimePaceFollowsTheClock) {
  RecordingSink sink(SinkPace::RealTime);
  ASSERT_TRUE(sink.open(10000, 1, constant(0.0f, 1)));
  const auto started = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  sink.close();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Never ahead of the clock; a loaded machine may leave it behind.
  EXPECT_LE(sink.framesPulled(), static_cast<std::size_t>(seconds * 10000) + 1);
  EXPECT_GT(sink.framesPulled(), 0u);
  // Zero samples count as pulled frames but not as sound.
  EXPECT_FALSE(sink.heardSound());
}

}  // namespace
}  // namespace quillby

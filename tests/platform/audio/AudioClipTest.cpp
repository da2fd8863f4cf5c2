/*
 * Tests a clip as a buffer of interleaved samples: what construction trims and clamps, how length
 * is worked out, and how block copies in and out stop at the end. Offsets are given in frames,
 * while the copied amount is counted in samples.
 */
#include "platform/audio/AudioClip.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace quillby {
namespace {

// The left channel holds frame / 100 and the right its negative, so a sample read back tells which
// frame it came from.
AudioClip stereoRamp(std::size_t frames) {
  std::vector<float> samples;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    samples.push_back(static_cast<float>(frame) / 100.0f);
    samples.push_back(-static_cast<float>(frame) / 100.0f);
  }
  return AudioClip("ramp", 2, 8000, std::move(samples));
}

TEST(AudioClip, KeepsWholeFramesAndClampsSamples) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Five samples in two channels make two whole frames and the fifth is dropped. 2.0 and -3.0 are
  // clamped to 1 and -1, and NaN becomes 0.
  AudioClip clip("odd", 2, 22100, {0.5f, 2.0f, -3.0f, nan, 0.25f});
  EXPECT_EQ(clip.frames(), 2u);
  EXPECT_EQ(clip.samples().size(), 4u);
  EXPECT_FLOAT_EQ(clip.sample(0, 1), 1.0f);
  EXPECT_FLOAT_EQ(clip.sample(1, 0), -1.0f);
  EXPECT_FLOAT_EQ(clip.sample(1, 1), 0.0f);
  // Frame 2 and channel 2 are both one past the end; such reads give 0.
  EXPECT_FLOAT_EQ(clip.sample(2, 0), 0.0f);
  EXPECT_FLOAT_EQ(clip.sample(0, 2), 0.0f);
}

TEST(AudioClip, LengthComesFromFramesAndFrequency) {
  const AudioClip clip = AudioClip::silent("mic", 1, 22100, 221000);
  EXPECT_DOUBLE_EQ(clip.lengthSeconds(), 10.0);
  EXPECT_EQ(clip.name(), "mic");
  EXPECT_TRUE(AudioClip().empty());
  EXPECT_DOUBLE_EQ(AudioClip().lengthSeconds(), 0.0);
}

TEST(AudioClip, GetDataNeverReadsPastTheEnd) {
  const AudioClip clip = stereoRamp(10);
  std::vector<float> out(8, 9.0f);
  struct Case {
    std::size_t offset;
    std::size_t copied;
  };
  // The buffer has room for 4 stereo frames. From offset 7 only 3 of the 10 frames are left, so 6
  // samples are copied.
  for (const Case c : {Case{0, 8}, Case{7, 6}, Case{9, 2}, Case{10, 0}, Case{1000, 0}}) {
    std::fill(out.begin(), out.end(), 9.0f);
    EXPECT_EQ(clip.getData(out, c.offset), c.copied) << "offset " << c.offset;
    if (c.copied > 0) {
      EXPECT_FLOAT_EQ(out[0], static_cast<float>(c.offset) / 100.0f);
    }
    if (c.copied < out.size()) {
      EXPECT_FLOAT_EQ(out[c.copied], 9.0f) << "wrote past the copy";
    }
  }
  // A buffer holding a partial frame receives whole frames only.
  std::vector<float> odd(3, 9.0f);
  EXPECT_EQ(clip.getData(odd, 0), 2u);
  EXPECT_FLOAT_EQ(odd[2], 9.0f);
}

TEST(AudioClip, SetDataStopsAtTheEnd) {
  AudioClip clip = AudioClip::silent("mic", 1, 100, 4);
  const std::vector<float> loud{0.5f, 0.5f, 0.5f};
  // From offset 2 the four-frame clip has room for two of the three samples.
  EXPECT_EQ(clip.setData(loud, 2), 2u);
  EXPECT_EQ(clip.setData(loud, 4), 0u);
  EXPECT_EQ(std::vector<float>(clip.samples().begin(), clip.samples().end()),
            (std::vector<float>{0.0f, 0.0f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace quillby

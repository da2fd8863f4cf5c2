/*
 * Renders small clips through the mixer and compares the output sample by sample. A source is
 * created first, then given clips by play or enqueue, and each render call moves it forward and
 * adds it to the output. Most tests use a rate of 1000 Hz for both clip and mixer, so one clip
 * frame becomes one output frame and the expected values can be read off the clip. The last test
 * lets a sink pull from the mixer while the main thread changes it.
 */
#include "platform/audio/Mixer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/RecordingSink.hpp"

namespace quillby {
namespace {

std::shared_ptr<const AudioClip> clipOf(std::vector<float> samples, int frequency = 1000,
                                        int channels = 1) {
  return std::make_shared<const AudioClip>("clip", channels, frequency, std::move(samples));
}

// The buffer starts at 7, a value outside the output range, so a sample that render() left
// unwritten or merely added to would stand out.
std::vector<float> render(Mixer& mixer, std::size_t frames) {
  std::vector<float> out(frames * static_cast<std::size_t>(mixer.channels()), 7.0f);
  mixer.render(out.data(), frames);
  return out;
}

void expectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
  // A failed size check leaves this helper at once, which keeps the loop from reading past the
  // shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "sample " << i;
}

TEST(Mixer, IdleMixerRendersSilence) {
  Mixer mixer(1000, 2);
  expectSamples(render(mixer, 3), std::vector<float>(6, 0.0f));
}

TEST(Mixer, MonoClipReachesEveryChannelAndEndsAfterItsLength) {
  Mixer mixer(1000, 2);
  const SourceId source = mixer.createSource();
  ASSERT_TRUE(mixer.play(source, clipOf({0.1f, 0.2f, 0.3f})));
  EXPECT_TRUE(mixer.isPlaying(source));
  expectSamples(render(mixer, 2), {0.1f, 0.1f, 0.2f, 0.2f});
  EXPECT_TRUE(mixer.isPlaying(source));
  // One clip frame is left, so the other two are silence. The source counts as playing until a
  // render runs past the clip's end.
  expectSamples(render(mixer, 3), {0.3f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f});
  EXPECT_FALSE(mixer.isPlaying(source));
}

TEST(Mixer, StereoClipIsAveragedIntoMono) {
  Mixer mixer(1000, 1);
  const SourceId source = mixer.createSource();
  // The frames (0.2, 0.4) and (-0.2, 0.0) average to 0.3 and -0.1.
  mixer.play(source, clipOf({0.2f, 0.4f, -0.2f, 0.0f}, 1000, 2));
  expectSamples(render(mixer, 2), {0.3f, -0.1f});
}

TEST(Mixer, SourcesAreSummedWithTheirVolumesAndClamped) {
  Mixer mixer(1000, 1);
  const SourceId a = mixer.createSource();
  const SourceId b = mixer.createSource();
  mixer.play(a, clipOf({0.5f, 0.9f}));
  mixer.play(b, clipOf({0.5f, 0.9f}));
  mixer.setVolume(b, 0.5f);
  // With b at half volume the sums are 0.5 + 0.25 = 0.75 and 0.9 + 0.45 = 1.35, and the second is
  // clamped to 1.
  expectSamples(render(mixer, 2), {0.75f, 1.0f});
  mixer.setVolume(a, 3.0f);
  EXPECT_FLOAT_EQ(mixer.volume(a), 1.0f);
  mixer.setVolume(a, -1.0f);
  EXPECT_FLOAT_EQ(mixer.volume(a), 0.0f);
}

TEST(Mixer, ResamplesLinearlyToTheMixerFrequency) {
  Mixer mixer(2000, 1);
  const SourceId source = mixer.createSource();
  mixer.play(source, clipOf({0.0f, 0.2f, 0.4f}, 1000));
  // Each clip frame spans two mixer frames; the last one holds at the end.
  expectSamples(render(mixer, 7), {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.4f, 0.0f});
  EXPECT_FALSE(mixer.isPlaying(source));

  Mixer slower(500, 1);
  const SourceId down = slower.createSource();
  // At half the clip's rate each output frame moves two clip frames: 0, then 2, then 4, which is
  // past the end.
  slower.play(down, clipOf({0.0f, 0.1f, 0.2f, 0.3f}, 1000));
  expectSamples(render(slower, 3), {0.0f, 0.2f, 0.0f});
}

TEST(Mixer, LoopingClipStartsAgainUntilStopped) {
  Mixer mixer(1000, 1);
  const SourceId source = mixer.createSource();
  mixer.play(source, clipOf({0.1f, 0.2f}), Looping::Loop);
  expectSamples(render(mixer, 5), {0.1f, 0.2f, 0.1f, 0.2f, 0.1f});
  EXPECT_TRUE(mixer.isPlaying(source));
  // Five frames of a two-frame loop leave the source before its second frame. Turning looping off
  // lets that pass finish, so 0.2 still sounds before the silence.
  mixer.setLooping(source, Looping::Once);
  expectSamples(render(mixer, 3), {0.2f, 0.0f, 0.0f});
  EXPECT_FALSE(mixer.isPlaying(source));
}

TEST(Mixer, QueuedClipsFollowWithoutAGapAndStopDropsThem) {
  Mixer mixer(1000, 1);
  const SourceId source = mixer.createSource();
  // Queueing on an idle source starts it, with no call to play().
  mixer.enqueue(source, clipOf({0.1f, 0.2f}));
  mixer.enqueue(source, clipOf({0.3f}));
  mixer.enqueue(source, clipOf({0.4f, 0.5f}));
  expectSamples(render(mixer, 4), {0.1f, 0.2f, 0.3f, 0.4f});
  // 0.5 from the last clip has not been heard yet and must not appear after the stop.
  mixer.stop(source);
  EXPECT_FALSE(mixer.isPlaying(source));
  expectSamples(render(mixer, 2), {0.0f, 0.0f});
  // Playing replaces the queue too.
  mixer.enqueue(source, clipOf({0.1f}));
  mixer.enqueue(source, clipOf({0.2f}));
  mixer.play(source, clipOf({0.6f}));
  expectSamples(render(mixer, 2), {0.6f, 0.0f});
}

TEST(Mixer, MusicVolumeIsDecibelsOverEverything) {
  struct Case {
    float set;
    float kept;
    float gain;
  };
  // The gain is 10 to the power of decibels / 20, so -20 gives 0.1 and 20 gives 10. Values are
  // kept within -80 to 20, so -250 becomes -80, and the table expects silence there.
  for (const Case c :
       {Case{0.0f, 0.0f, 1.0f}, Case{-6.0206f, -6.0206f, 0.5f}, Case{-20.0f, -20.0f, 0.1f},
        Case{-80.0f, -80.0f, 0.0f}, Case{-250.0f, -80.0f, 0.0f}, Case{40.0f, 20.0f, 10.0f}}) {
    Mixer mixer(1000, 1);
    const SourceId source = mixer.createSource();
    ASSERT_TRUE(mixer.setParameter("musicVol", c.set));
    EXPECT_FLOAT_EQ(*mixer.parameter("musicVol"), c.kept);
    // The sample is small so that even a gain of 10 gives 0.5, well below the clamp.
    mixer.play(source, clipOf({0.05f}));
    expectSamples(render(mixer, 1), {std::min(0.05f * c.gain, 1.0f)});
  }
  Mixer mixer;
  EXPECT_FLOAT_EQ(*mixer.parameter("musicVol"), 0.0f) << "full volume before it is set";
  EXPECT_FALSE(mixer.setParameter("masterVol", -10.0f));
  EXPECT_FALSE(mixer.parameter("masterVol").has_value());
  // NaN is refused outright: it compares false with both limits, so a range check would not catch
  // it.
  EXPECT_FALSE(mixer.setParameter("musicVol", std::nanf("")));
}

TEST(Mixer, UnknownOrReleasedSourcesAreIgnored) {
  Mixer mixer(1000, 1);
  EXPECT_FALSE(mixer.play(42, clipOf({0.5f})));
  const SourceId source = mixer.createSource();
  EXPECT_FALSE(mixer.play(source, nullptr));
  mixer.play(source, clipOf({0.5f, 0.5f}));
  // A release silences the source at once although a frame was left to play, and its id is unknown
  // from then on.
  mixer.releaseSource(source);
  EXPECT_FALSE(mixer.isPlaying(source));
  EXPECT_FALSE(mixer.play(source, clipOf({0.5f})));
  expectSamples(render(mixer, 1), {0.0f});
  EXPECT_NE(mixer.createSource(), source) << "ids are not reused";
  // An empty clip plays for no time at all, looping or not.
  const SourceId other = mixer.createSource();
  mixer.play(other, clipOf({}), Looping::Loop);
  EXPECT_FALSE(mixer.isPlaying(other));
}

TEST(Mixer, PlaybackSecondsFollowTheClip) {
  Mixer mixer(1000, 1);
  const SourceId source = mixer.createSource();
  // The clip runs at half the mixer's rate, so 250 output frames cover 125 clip frames. Both are
  // 0.25 seconds.
  mixer.play(source, clipOf(std::vector<float>(500, 0.1f), 500));
  render(mixer, 250);
  EXPECT_NEAR(mixer.playbackSeconds(source), 0.25, 1e-9);
}

// Run under ThreadSanitizer this shows the mixer's state is only touched under its lock.
TEST(Mixer, DeviceThreadAndMainThreadShareTheMixerSafely) {
  Mixer mixer(8000, 2);
  // A limit of 0 seconds stores no samples, while the frame count and the peak are still tracked.
  RecordingSink sink(SinkPace::RealTime, 0.0);
  ASSERT_TRUE(connectMixer(mixer, sink));
  const auto clip = clipOf(std::vector<float>(400, 0.3f), 8000);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
  std::vector<SourceId> sources;
  while (std::chrono::steady_clock::now() < until) {
    sources.push_back(mixer.createSource());
    mixer.play(sources.back(), clip, Looping::Loop);
    mixer.enqueue(sources.front(), clip);
    mixer.setParameter("musicVol", -3.0f);
    // Releasing the oldest source while it may be sounding is the point here. It also keeps at
    // most four sources between rounds.
    if (sources.size() > 4) {
      mixer.releaseSource(sources.front());
      sources.erase(sources.begin());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Closing comes before the counters are read and before the mixer goes out of scope.
  sink.close();
  EXPECT_GT(sink.framesPulled(), 0u);
  // One source alone gives about 0.3 x 0.71 = 0.21 at -3 decibels, comfortably above the bound.
  EXPECT_GT(sink.peak(), 0.1f);
}

}  // namespace
}  // namespace quillby

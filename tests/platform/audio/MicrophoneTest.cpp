/*
 * Drives a microphone whose sound is supplied by the test through feed calls. A recording is
 * started with a device, a loop mode, a length and a frequency, then fed, and end() hands over the
 * clip. The position is the frame where the next sound goes, and it wraps in a looping recording.
 */
#include "platform/audio/FakeMicrophone.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/Log.hpp"

namespace quillby {
namespace {

TEST(Microphone, NoDeviceIsANormalStateThatRefusesToRecord) {
  Log log;
  log.startCapture();
  FakeMicrophone microphone(log, {});
  EXPECT_TRUE(microphone.devices().empty());
  // With no device, start() fails and logs, and the calls after it return empty results.
  EXPECT_FALSE(microphone.start("", Looping::Loop, 10, 22100));
  EXPECT_FALSE(microphone.isRecording());
  EXPECT_FALSE(microphone.clip().has_value());
  EXPECT_FALSE(microphone.end().has_value());
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "no capture device"));
}

TEST(Microphone, ShortRecordingGivesTheFullLengthWithASilentEnd) {
  Log log;
  FakeMicrophone microphone(log);
  ASSERT_TRUE(microphone.start(microphone.devices().front(), Looping::Loop, 10, 22100));
  microphone.feedSeconds(2.5, 0.5f);
  // 2.5 seconds at 22100 Hz are 55250 frames, so frame 55249 is the last one with sound.
  EXPECT_EQ(microphone.position(), 55250u);
  const auto clip = microphone.end();
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->frequency(), 22100);
  EXPECT_EQ(clip->channels(), 1);
  // The clip has the requested 10 seconds, 221000 frames, however little was fed.
  EXPECT_EQ(clip->frames(), 221000u);
  EXPECT_FLOAT_EQ(clip->sample(55249, 0), 0.5f);
  EXPECT_FLOAT_EQ(clip->sample(55250, 0), 0.0f);
  EXPECT_FLOAT_EQ(clip->sample(220999, 0), 0.0f);
  EXPECT_FALSE(microphone.isRecording());
}

TEST(Microphone, LoopingRecordingWrapsAndOnceStopsWhenFull) {
  Log log;
  FakeMicrophone microphone(log);
  ASSERT_TRUE(microphone.start("", Looping::Loop, 1, 100));
  microphone.feedSeconds(1.0, 0.25f);
  // The clip holds 100 frames. After 100 and 30 more the position wraps to 30, and the first 30
  // frames now hold the newer sound.
  microphone.feedSeconds(0.3, 0.75f);
  EXPECT_TRUE(microphone.isRecording());
  EXPECT_EQ(microphone.position(), 30u);
  // The clip was overwritten from its start; the file plays the last second in the order heard.
  const auto raw = microphone.clip();
  EXPECT_FLOAT_EQ(raw->sample(29, 0), 0.75f);
  EXPECT_FLOAT_EQ(raw->sample(30, 0), 0.25f);
  auto clip = microphone.end();
  EXPECT_EQ(clip->frames(), 100u);
  // end() puts the oldest sound first: the 70 surviving frames of 0.25, then the 30 newer ones of
  // 0.75. clip() above returned them in storage order.
  EXPECT_FLOAT_EQ(clip->sample(0, 0), 0.25f);
  EXPECT_FLOAT_EQ(clip->sample(69, 0), 0.25f);
  EXPECT_FLOAT_EQ(clip->sample(70, 0), 0.75f);
  EXPECT_FLOAT_EQ(clip->sample(99, 0), 0.75f);

  ASSERT_TRUE(microphone.start("", Looping::Once, 1, 100));
  // Of 130 frames only 100 fit. The recording stops by itself, and the position stays at 100 and
  // does not wrap to 0.
  microphone.feedSeconds(1.3, 0.75f);
  EXPECT_FALSE(microphone.isRecording());
  EXPECT_EQ(microphone.position(), 100u);
  clip = microphone.end();
  EXPECT_EQ(clip->frames(), 100u);
}

TEST(Microphone, StartRequestsAreChecked) {
  Log log;
  log.startCapture();
  FakeMicrophone microphone(log, {"USB microphone", "Webcam"});
  EXPECT_FALSE(microphone.start("Headset", Looping::Loop, 10, 22100));
  EXPECT_FALSE(microphone.start("Webcam", Looping::Loop, 0, 22100));
  EXPECT_FALSE(microphone.start("Webcam", Looping::Loop, 10, -5));
  ASSERT_TRUE(microphone.start("Webcam", Looping::Loop, 10, 44100));
  EXPECT_EQ(microphone.recordingDevice(), "Webcam");
  EXPECT_FALSE(microphone.start("USB microphone", Looping::Loop, 10, 44100));
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "already recording"));
  // The default device is refused too while a recording runs; end() has to come first.
  EXPECT_FALSE(microphone.start("", Looping::Loop, 10, 44100));
  microphone.end();
  ASSERT_TRUE(microphone.start("", Looping::Loop, 10, 44100));
  EXPECT_EQ(microphone.recordingDevice(), "USB microphone") << "empty means the first device";
}

TEST(Microphone, CaptureThreadAndMainThreadShareTheClipSafely) {
  Log log;
  FakeMicrophone microphone(log);
  ASSERT_TRUE(microphone.start("", Looping::Loop, 1, 8000));
  std::thread capture([&microphone] {
    // 200 blocks of 64 are 12800 frames, so the 8000-frame clip wraps once while the main thread
    // reads it.
    for (int block = 0; block < 200; ++block) microphone.feed(std::vector<float>(64, 0.1f));
  });
  std::size_t lastSeen = 0;
  for (int read = 0; read < 200; ++read) {
    lastSeen = microphone.position();
    if (auto clip = microphone.clip()) {
      EXPECT_EQ(clip->frames(), 8000u);
    }
  }
  // The final position, 12800 - 8000 = 4800, is certain only after the capture thread has
  // finished.
  capture.join();
  EXPECT_LE(lastSeen, 8000u);
  EXPECT_EQ(microphone.position(), (200u * 64u) % 8000u);
}

}  // namespace
}  // namespace quillby

/*
 * Checks that clips written by saveWav come back through loadWav and loadWavFromMemory with the
 * same channels, rate and samples, and that broken or foreign files are refused with an error in
 * the log. The fixture gives each test a folder of its own, which is deleted afterwards, and a log
 * that is already capturing. Most tests generate a sine clip, save it, and then either load it
 * back or damage its bytes first. Files in other encodings are written with libsndfile directly,
 * since saveWav takes no encoding.
 */
#include "platform/audio/WavFile.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace quillby {
namespace {

namespace fs = std::filesystem;

class WavFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps two runs of the same test apart, and the test name keeps tests of
    // one run apart, so TearDown cannot delete a folder in use elsewhere.
    folder_ = fs::temp_directory_path() /
              ("quillby-wav-" + std::to_string(std::random_device{}()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    log_.startCapture();
  }
  void TearDown() override { fs::remove_all(folder_); }

  static AudioClip sine(int channels, int frequency, std::size_t frames) {
    std::vector<float> samples;
    // Samples are interleaved, frame by frame. Each channel is shifted by one radian, so swapped
    // channels would not compare equal, and the peak of 0.8 stays clear of clipping.
    for (std::size_t frame = 0; frame < frames; ++frame)
      for (int channel = 0; channel < channels; ++channel)
        samples.push_back(0.8f * std::sin(0.05f * frame + channel));
    return AudioClip("tone", channels, frequency, std::move(samples));
  }

  // Writes a file in another encoding with the library directly, as another program would.
  fs::path writeEncoded(const std::string& name, int subtype) {
    const fs::path path = folder_ / name;
    SF_INFO info{};
    info.samplerate = 22100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | subtype;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    const std::vector<float> samples(1000, 0.25f);
    sf_writef_float(file, samples.data(), 1000);
    // Closing completes the header and flushes the data, so it has to happen before the path is
    // handed to a reader.
    sf_close(file);
    return path;
  }

  static std::vector<std::uint8_t> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The default-constructed iterator marks the end of the stream; a file that cannot be opened
    // gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  bool loggedError(std::string_view fragment) const {
    return log_.capturedContains(LogLevel::Error, fragment);
  }

  fs::path folder_;
  Log log_;
};

TEST_F(WavFileTest, RoundTripKeepsChannelsRateAndSamples) {
  for (const auto& [channels, frequency] :
       std::vector<std::pair<int, int>>{{1, 22100}, {1, 44100}, {2, 48000}}) {
    const AudioClip written = sine(channels, frequency, 5000);
    const fs::path path = folder_ / ("tone" + std::to_string(frequency) + ".wav");
    ASSERT_TRUE(saveWav(path, written, log_));
    const auto read = loadWav(path, log_);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->channels(), channels);
    EXPECT_EQ(read->frequency(), frequency);
    ASSERT_EQ(read->frames(), written.frames());
    float worst = 0.0f;
    for (std::size_t i = 0; i < written.samples().size(); ++i)
      worst = std::max(worst, std::fabs(read->samples()[i] - written.samples()[i]));
    // One 16-bit step is 1/32768, so the bound of 1/16000 allows just over two steps of rounding
    // error.
    EXPECT_LT(worst, 1.0f / 16000.0f) << "16-bit quantisation only";
    EXPECT_EQ(read->name(), path.stem().string());
  }
  EXPECT_TRUE(log_.captured(LogLevel::Error).empty());
}

// Scaling 1.0 by 32768 gives 32768, one more than a 16-bit sample holds; wrapped, it would read
// back near -1.
TEST_F(WavFileTest, FullScaleSamplesClipInsteadOfWrapping) {
  const fs::path path = folder_ / "loud.wav";
  ASSERT_TRUE(saveWav(path, AudioClip("loud", 1, 8000, {1.0f, -1.0f, 1.0f}), log_));
  const auto read = loadWav(path, log_);
  ASSERT_TRUE(read.has_value());
  EXPECT_GT(read->sample(0, 0), 0.99f);
  EXPECT_LT(read->sample(1, 0), -0.99f);
}

TEST_F(WavFileTest, NameWithoutWavGetsItAndFoldersAreMade) {
  struct Case {
    std::string given;
    std::string written;
  };
  // The extension is matched without regard to case, so "list.WAV" stays as given, and only the
  // last extension counts, so "dog.wav.bak" still gets ".wav". None of the subfolders exist before
  // the save.
  for (const Case& c : {Case{"Mia/spellingcatwordAudio", "Mia/spellingcatwordAudio.wav"},
                        Case{"Mia/new/list.WAV", "Mia/new/list.WAV"},
                        Case{"Leo/dog.wav.bak", "Leo/dog.wav.bak.wav"}}) {
    ASSERT_TRUE(saveWav(folder_ / c.given, sine(1, 22100, 100), log_)) << c.given;
    EXPECT_TRUE(fs::is_regular_file(folder_ / c.written)) << c.given;
  }
  EXPECT_FALSE(fs::exists(folder_ / "Mia/spellingcatwordAudio.wav.partial"));
}

TEST_F(WavFileTest, OverwritesAnOlderRecording) {
  const fs::path path = folder_ / "sentence.wav";
  // The first recording is the longer one, 22100 frames against 100, so leftovers of it would show
  // in the frame count.
  ASSERT_TRUE(saveWav(path, sine(1, 22100, 22100), log_));
  ASSERT_TRUE(saveWav(path, sine(1, 44100, 100), log_));
  const auto read = loadWav(path, log_);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->frequency(), 44100);
  EXPECT_EQ(read->frames(), 100u);
}

TEST_F(WavFileTest, MissingFileIsRefusedWithALogLine) {
  EXPECT_FALSE(loadWav(folder_ / "nothing.wav", log_).has_value());
  EXPECT_FALSE(loadWav(folder_, log_).has_value()) << "a folder is not a file";
  EXPECT_TRUE(loggedError("no such file"));
}

TEST_F(WavFileTest, TruncatedFilesAreRefused) {
  const fs::path path = folder_ / "whole.wav";
  ASSERT_TRUE(saveWav(path, sine(1, 22100, 22100), log_));
  const std::vector<std::uint8_t> whole = bytesOf(path);
  // The whole file holds 44200 bytes of samples after its header. The cuts fall among the samples,
  // right after a plain 44-byte header, inside the header, and after the "RIFF" mark alone.
  for (std::size_t kept : {std::size_t{20000}, std::size_t{44}, std::size_t{30}, std::size_t{4}}) {
    const std::span<const std::uint8_t> cut(whole.data(), kept);
    EXPECT_FALSE(loadWavFromMemory(cut, log_).has_value()) << kept << " bytes";
    const fs::path cutPath = folder_ / ("cut" + std::to_string(kept) + ".wav");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before loadWav opens it.
    std::ofstream(cutPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(cut.data()), static_cast<std::streamsize>(kept));
    EXPECT_FALSE(loadWav(cutPath, log_).has_value()) << kept << " bytes";
  }
  EXPECT_TRUE(loggedError("truncated"));
}

TEST_F(WavFileTest, OtherEncodingsAreRefused) {
  for (const auto& [name, subtype] :
       std::vector<std::pair<std::string, int>>{{"eight.wav", SF_FORMAT_PCM_U8},
                                                {"float.wav", SF_FORMAT_FLOAT},
                                                {"twentyfour.wav", SF_FORMAT_PCM_24}}) {
    log_.startCapture();
    EXPECT_FALSE(loadWav(writeEncoded(name, subtype), log_).has_value()) << name;
    EXPECT_TRUE(loggedError("not 16-bit PCM")) << name;
  }
  // Starts with the right four letters but has no valid structure behind them, so checking the
  // mark alone would not be enough.
  const std::string text = "RIFF this is not sound at all";
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  EXPECT_FALSE(loadWavFromMemory(bytes, log_).has_value());
}

TEST_F(WavFileTest, LoadsFromMemoryAsFromAFile) {
  const fs::path path = folder_ / "speech.wav";
  ASSERT_TRUE(saveWav(path, sine(1, 24000, 2400), log_));
  // Bytes in memory have no file name to take a clip name from, so the caller passes one.
  const auto clip = loadWavFromMemory(bytesOf(path), log_, "cloud");
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->name(), "cloud");
  EXPECT_EQ(clip->frequency(), 24000);
  // 2400 frames at 24000 per second last 0.1 seconds.
  EXPECT_DOUBLE_EQ(clip->lengthSeconds(), 0.1);
}

}  // namespace
}  // namespace quillby

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/AudioOutput.hpp"

namespace quillby {

enum class SinkPace {
  Manual,    // sound is pulled only by pull(), as a test decides
  RealTime,  // a thread of the sink pulls sound as fast as a device would play it
};

// An output that keeps the sound it was handed, for tests and for headless runs. It keeps at most
// `keepSeconds` of sound; beyond that it still pulls and measures, but keeps no more samples.
class RecordingSink final : public AudioOutput {
 public:
  explicit RecordingSink(SinkPace pace = SinkPace::Manual, double keepSeconds = 120.0);
  ~RecordingSink() override;
  RecordingSink(const RecordingSink&) = delete;
  RecordingSink& operator=(const RecordingSink&) = delete;

  bool open(int frequency, int channels, Render render) override;
  void close() override;
  bool isOpen() const override;

  // Pulls `frames` frames from the render function now (either pace). False when not open.
  bool pull(std::size_t frames);

  int frequency() const;
  int channels() const;
  std::size_t framesPulled() const;
  // The interleaved samples kept so far.
  std::vector<float> samples() const;
  // The largest magnitude of any sample pulled so far.
  float peak() const;
  // Whether a sample louder than kSoundThreshold has been pulled, and when the first one was.
  bool heardSound() const;
  std::chrono::steady_clock::time_point firstSoundTime() const;
  // Forgets what was kept and measured, so a test can listen to one step at a time.
  void clear();

  static constexpr float kSoundThreshold = 1.0f / 4096.0f;

 private:
  void pullLocked(std::size_t frames);
  void runRealTime();

  const SinkPace pace_;
  const double keepSeconds_;
  mutable std::mutex mutex_;
  Render render_;
  int frequency_ = 0;
  int channels_ = 0;
  bool open_ = false;
  std::size_t framesPulled_ = 0;
  std::vector<float> kept_;
  std::vector<float> block_;
  float peak_ = 0.0f;
  bool heardSound_ = false;
  std::chrono::steady_clock::time_point firstSound_{};
  std::condition_variable stopSignal_;
  bool stopping_ = false;
  std::thread puller_;
};

}  // namespace quillby

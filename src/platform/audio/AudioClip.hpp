#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace quillby {

// A piece of sound held in memory: interleaved float samples in [-1, 1], a channel count and a
// sample rate. A frame is one sample per channel. Reads and writes are bounded by the data, so a
// caller with a bad offset gets fewer samples, never memory beyond the clip.
class AudioClip final {
 public:
  AudioClip() = default;
  // `samples` holds whole frames; a trailing partial frame is dropped. Samples are clamped to
  // [-1, 1]. A channel count or frequency below 1 is taken as 1.
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
  // A clip of `frames` frames of silence, as a recording starts out.
  static AudioClip silent(std::string name, int channels, int frequency, std::size_t frames);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  std::size_t frames() const { return frames_; }
  double lengthSeconds() const;
  bool empty() const { return frames_ == 0; }

  std::span<const float> samples() const { return samples_; }
  // The sample of `channel` in frame `frame`, 0 outside the clip.
  float sample(std::size_t frame, int channel) const;

  // Copies interleaved samples from frame `offsetFrames` on into `out` (whole frames only) and
  // returns the number of samples copied: 0 when the offset is at or past the end.
  std::size_t getData(std::span<float> out, std::size_t offsetFrames) const;
  // Writes interleaved samples from frame `offsetFrames` on, clamped to [-1, 1]; what would run
  // past the end is not written. Returns the number of samples written.
  std::size_t setData(std::span<const float> in, std::size_t offsetFrames);

 private:
  std::string name_;
  int channels_ = 1;
  int frequency_ = 44100;
  std::size_t frames_ = 0;
  std::vector<float> samples_;
};

}  // namespace quillby

/*
 * Stores interleaved sound and copies blocks of it in and out by frame. The constructor fixes the
 * shape of the data, at least one channel and a whole number of frames, and the other methods
 * compute their indices from that. Writes pass through the same clamp as construction, so stored
 * samples stay within [-1, 1].
 */
#include "platform/audio/AudioClip.hpp"

#include <algorithm>

namespace quillby {

namespace {

float clampSample(float value) {
  // NaN compares false both ways and would pass through std::clamp; silence it instead.
  if (!(value == value)) return 0.0f;
  return std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(std::max(channels, 1)),
      frequency_(std::max(frequency, 1)),
      frames_(samples.size() / static_cast<std::size_t>(channels_)),
      samples_(std::move(samples)) {
  // Seven stereo samples count as three frames, so the seventh is cut here.
  samples_.resize(frames_ * static_cast<std::size_t>(channels_));
  for (float& value : samples_) value = clampSample(value);
}

AudioClip AudioClip::silent(std::string name, int channels, int frequency, std::size_t frames) {
  // Uses the constructor's own lower limit, so that the buffer divides back into exactly `frames`
  // frames.
  const auto width = static_cast<std::size_t>(std::max(channels, 1));
  return AudioClip(std::move(name), channels, frequency, std::vector<float>(frames * width, 0.0f));
}

double AudioClip::lengthSeconds() const {
  return static_cast<double>(frames_) / static_cast<double>(frequency_);
}

float AudioClip::sample(std::size_t frame, int channel) const {
  if (frame >= frames_ || channel < 0 || channel >= channels_) return 0.0f;
  return samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
}

std::size_t AudioClip::getData(std::span<float> out, std::size_t offsetFrames) const {
  if (offsetFrames >= frames_) return 0;
  const auto width = static_cast<std::size_t>(channels_);
  // Dividing before multiplying keeps whole frames: room for five stereo samples yields four. The
  // check above keeps the subtraction from wrapping below zero.
  const std::size_t count = std::min(out.size() / width, frames_ - offsetFrames) * width;
  std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(offsetFrames * width), count,
              out.begin());
  return count;
}

std::size_t AudioClip::setData(std::span<const float> in, std::size_t offsetFrames) {
  if (offsetFrames >= frames_) return 0;
  const auto width = static_cast<std::size_t>(channels_);
  const std::size_t count = std::min(in.size() / width, frames_ - offsetFrames) * width;
  auto target = samples_.begin() + static_cast<std::ptrdiff_t>(offsetFrames * width);
  std::transform(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(count), target, clampSample);
  return count;
}

}  // namespace quillby

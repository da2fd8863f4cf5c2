/*
 * Stands in for a sound device by pulling sound from a render function and measuring it. pull()
 * does this on request; at the real-time pace open() also starts a thread that does it about every
 * 5 ms. Both go through pullLocked(), and one mutex guards the state they share. close() must wake
 * and join the thread before the render function is dropped, and the destructor relies on it.
 */
#include "platform/audio/RecordingSink.hpp"

#include <algorithm>
#include <cmath>

namespace quillby {

namespace {

// How often the real-time pace pulls; a device's period is of the same order.
constexpr std::chrono::milliseconds kRealTimePeriod{5};

}  // namespace

RecordingSink::RecordingSink(SinkPace pace, double keepSeconds)
    : pace_(pace), keepSeconds_(std::max(keepSeconds, 0.0)) {}

RecordingSink::~RecordingSink() {
  close();
}

bool RecordingSink::open(int frequency, int channels, Render render) {
  if (frequency < 1 || channels < 1 || !render) return false;
  {
    std::lock_guard lock(mutex_);
    if (open_) return false;
    open_ = true;
    stopping_ = false;
    render_ = std::move(render);
    frequency_ = frequency;
    channels_ = channels;
  }
  if (pace_ == SinkPace::RealTime) puller_ = std::thread([this] { runRealTime(); });
  return true;
}

void RecordingSink::close() {
  {
    std::lock_guard lock(mutex_);
    if (!open_) return;
    stopping_ = true;
  }
  stopSignal_.notify_all();
  // Joined without the lock, which the thread needs to leave its wait. Until then open_ stays
  // true, so open() cannot assign over a thread that is still running.
  if (puller_.joinable()) puller_.join();
  std::lock_guard lock(mutex_);
  open_ = false;
  render_ = nullptr;
}

bool RecordingSink::isOpen() const {
  std::lock_guard lock(mutex_);
  return open_ && !stopping_;
}

bool RecordingSink::pull(std::size_t frames) {
  std::lock_guard lock(mutex_);
  if (!open_ || stopping_) return false;
  pullLocked(frames);
  return true;
}

// The render function runs under the sink's lock: it is the mixer's, which takes only its own
// lock, so the two locks are always taken in the same order.
void RecordingSink::pullLocked(std::size_t frames) {
  const auto width = static_cast<std::size_t>(channels_);
  block_.assign(frames * width, 0.0f);
  render_(block_.data(), frames);
  for (float value : block_) {
    const float magnitude = std::fabs(value);
    peak_ = std::max(peak_, magnitude);
    if (!heardSound_ && magnitude > kSoundThreshold) {
      heardSound_ = true;
      firstSound_ = std::chrono::steady_clock::now();
    }
  }
  // Rounds to whole frames before widening to samples: 120 s at 48000 Hz stereo allows 11520000.
  // After reopening at a lower rate kept_ may already exceed the limit, hence the check before
  // subtracting.
  const auto keepLimit = static_cast<std::size_t>(keepSeconds_ * frequency_) * width;
  const std::size_t room = keepLimit > kept_.size() ? keepLimit - kept_.size() : 0;
  kept_.insert(kept_.end(), block_.begin(),
               block_.begin() + static_cast<std::ptrdiff_t>(std::min(room, block_.size())));
  framesPulled_ += frames;
}

void RecordingSink::runRealTime() {
  const auto started = std::chrono::steady_clock::now();
  std::unique_lock lock(mutex_);
  std::size_t framesDue = 0;
  for (int period = 1; !stopping_; ++period) {
    const auto wakeAt = started + period * kRealTimePeriod;
    if (stopSignal_.wait_until(lock, wakeAt, [this] { return stopping_; })) break;
    const auto elapsed = std::chrono::duration<double>(wakeAt - started).count();
    // Counted from the start, so rounding does not add up: at 44100 Hz the first 5 ms give 220
    // frames and the next 221. After a late wake-up the following deadlines have already passed,
    // so the loop catches up without waiting.
    const auto target = static_cast<std::size_t>(elapsed * frequency_);
    if (target > framesDue) pullLocked(target - framesDue);
    framesDue = target;
  }
}

int RecordingSink::frequency() const {
  std::lock_guard lock(mutex_);
  return frequency_;
}

int RecordingSink::channels() const {
  std::lock_guard lock(mutex_);
  return channels_;
}

std::size_t RecordingSink::framesPulled() const {
  std::lock_guard lock(mutex_);
  return framesPulled_;
}

std::vector<float> RecordingSink::samples() const {
  std::lock_guard lock(mutex_);
  return kept_;
}

float RecordingSink::peak() const {
  std::lock_guard lock(mutex_);
  return peak_;
}

bool RecordingSink::heardSound() const {
  std::lock_guard lock(mutex_);
  return heardSound_;
}

std::chrono::steady_clock::time_point RecordingSink::firstSoundTime() const {
  std::lock_guard lock(mutex_);
  return firstSound_;
}

// The pulling thread's own count of frames due is untouched, so clearing while open does not
// disturb its pace.
void RecordingSink::clear() {
  std::lock_guard lock(mutex_);
  kept_.clear();
  framesPulled_ = 0;
  peak_ = 0.0f;
  heardSound_ = false;
  firstSound_ = {};
}

}  // namespace quillby

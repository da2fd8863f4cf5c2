/*
 * Each frame turns the microphone's state into a badge with a blinking dot and a seconds count;
 * the time is summed from frame deltas and drops to zero when recording stops.
 */
#include "lists/recordingLight.hpp"

#include <cmath>
#include <string>

#include "platform/audio/Microphone.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"

namespace quillby {
namespace {

// The dot is lit for this part of every second.
constexpr double kLitPart = 0.6;

}  // namespace

void recordingLight::start() {
  show(false);
}

void recordingLight::update() {
  const Microphone* microphone = services().microphone;
  const bool recording = microphone != nullptr && microphone->isRecording();
  if (recording)
    elapsed_ += scene().deltaTime();
  else
    elapsed_ = 0;
  show(recording);
}

void recordingLight::show(bool recording) {
  object("recordingBadge").setActive(recording);
  if (!recording) return;
  // At 3.7 s the remainder 0.7 is past 0.6, so the dot is dark while the text reads "3 s".
  object("recordingDot").setActive(std::fmod(elapsed_, 1.0) < kLitPart);
  component<Text>("recordingSeconds").setText(std::to_string(static_cast<int>(elapsed_)) + " s");
}

}  // namespace quillby

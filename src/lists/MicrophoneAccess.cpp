#include "lists/MicrophoneAccess.hpp"

#include "platform/audio/Microphone.hpp"
#include "platform/device/Permissions.hpp"
#include "platform/engine/Services.hpp"

namespace quillby::microphoneAccess {
namespace {

// The shortest recording a microphone takes; it is ended as soon as the device has opened.
constexpr int kProbeSeconds = 1;
constexpr int kProbeFrequency = 22100;

}  // namespace

bool granted(const Services& services) {
  if (services.permissions == nullptr || !services.permissions->granted(kPermission)) return false;
  Microphone* microphone = services.microphone;
  if (microphone == nullptr) return false;
  if (microphone->isRecording()) return true;
  if (!microphone->start("", Looping::Once, kProbeSeconds, kProbeFrequency)) return false;
  microphone->end();
  return true;
}

void request(const Services& services) {
  if (services.permissions != nullptr) services.permissions->request(kPermission);
}

}  // namespace quillby::microphoneAccess

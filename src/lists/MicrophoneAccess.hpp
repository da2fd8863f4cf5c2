#pragma once

#include <string_view>

namespace quillby {

struct Services;

// Whether a screen may record from the microphone. The platform's record-audio permission must be
// granted and a capture device must open: the desktop grants the permission itself, so there a
// machine without a working microphone is what "not granted" means.
namespace microphoneAccess {

inline constexpr std::string_view kPermission = "android.permission.RECORD_AUDIO";

bool granted(const Services& services);
// Asks the platform for the permission. The desktop has no dialog to wait for: its answer is
// known at once, and granted() tells it.
void request(const Services& services);

}  // namespace microphoneAccess
}  // namespace quillby

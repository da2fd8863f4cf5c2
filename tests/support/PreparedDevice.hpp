#pragma once

#include <string>

#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {

// A device past its first start whose first profile slot holds `child` with preset character
// `avatar`: where the scripted runs of tests/app begin, on the profile screen.
inline void addFirstChild(PreferenceStore& prefs, Log& log, const std::string& child, int avatar) {
  ArrayPrefs(prefs, log).setBool("firstOpen", false);
  prefs.setString("name1", child);
  prefs.setInt(child + "defaultAvatarNumber", avatar);
}

}  // namespace quillby

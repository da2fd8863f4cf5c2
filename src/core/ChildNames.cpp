/*
 * Checks child names and reads them back from the four profile slots, where a slot that still
 * holds its own key counts as empty.
 */
#include "core/ChildNames.hpp"

#include "platform/prefs/PreferenceStore.hpp"
#include "platform/text/Utf16.hpp"

namespace quillby {

// Works on UTF-8 bytes, so a letter such as "é" (C3 A9) passes, while C2 85, a control character
// in two bytes, is refused.
bool isSafeChildName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (name[i] == '/' || name[i] == '\\' || byte < 0x20 || byte == 0x7F) return false;
    // U+0080 to U+009F, the second block of control characters.
    const bool c1Control = byte == 0xC2 && i + 1 < name.size() &&
                           static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
                           static_cast<unsigned char>(name[i + 1]) <= 0x9F;
    if (c1Control) return false;
  }
  for (std::string_view slot : {"name1", "name2", "name3", "name4"})
    if (name == slot) return false;
  return true;
}

// An emoji outside the basic plane counts as two units, so two of them reach the minimum of 3.
bool hasChildNameLength(std::string_view name) {
  const std::size_t units = utf16Length(name);
  return units >= kShortestChildName && units <= kLongestChildName;
}

std::string childNameAsRead(std::string_view stored) {
  return utf16Slice(stored, 0, kLongestChildName);
}

bool profileSlotFilled(int slot, std::string_view name) {
  return name != "name" + std::to_string(slot);
}

std::vector<std::string> storedChildNames(const PreferenceStore& store) {
  std::vector<std::string> names;
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string key = "name" + std::to_string(slot);
    // The key is also the fallback, so a slot never written reads as "name1" and counts as empty.
    std::string name = childNameAsRead(store.getString(key, key));
    // Stops instead of skipping: with slot 2 empty, a name in slot 3 is not listed.
    if (!profileSlotFilled(slot, name)) break;
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace quillby

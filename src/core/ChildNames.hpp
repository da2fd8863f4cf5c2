#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillby {

class PreferenceStore;

// Child names become preference-key prefixes and the child's folder name in the data folder. A
// name that would change a path (a separator, "." or "..", a control character) is refused, as is
// a name spelled like a profile slot key ("name2"), which the slots would read back as empty.
bool isSafeChildName(std::string_view name);

inline constexpr std::size_t kShortestChildName = 3;  // UTF-16 units
inline constexpr std::size_t kLongestChildName = 14;

// The length rule of the profile screen: 3 to 14 UTF-16 units, nothing trimmed.
bool hasChildNameLength(std::string_view name);

// A profile slot as read back: never longer than a name the app writes, whatever the store holds
// (a name of many thousands of characters would take seconds to lay out).
std::string childNameAsRead(std::string_view stored);

// Profile slots 1 to 4 are the keys "name1" to "name4"; a slot holding its own key is empty.
bool profileSlotFilled(int slot, std::string_view name);
// The children of the profile slots, in slot order, up to the first empty slot.
std::vector<std::string> storedChildNames(const PreferenceStore& store);

}  // namespace quillby

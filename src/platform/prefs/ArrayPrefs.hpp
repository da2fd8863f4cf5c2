#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.hpp"
#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {

// Bools, int arrays and string arrays kept in the preference store under one key each. The
// stored forms are part of the app's saved data and must not change:
//
//   bool          the int 1 or 0 under the key itself.
//   int array     Base64 of a block: the type byte 1, then each element as a signed 32-bit
//                 little-endian integer.
//   string array  Base64 of a block: the type byte 3, then one byte per element holding its length
//                 in UTF-16 units (0 to 255); then "|"; then all elements concatenated.
//
// Unreadable stored values are logged at error level and read as empty arrays; nothing throws.
//
// Text is UTF-8 here but lengths are UTF-16 units. Malformed UTF-8 in an element is written as
// U+FFFD, so what is stored always measures what its length bytes say. A stored text that is not
// UTF-8 clean reads each ill-formed sequence as one U+FFFD unit; an element boundary that splits
// a surrogate pair reads each half as U+FFFD.
class ArrayPrefs final {
 public:
  ArrayPrefs(PreferenceStore& store, Log& log) : store_(store), log_(log) {}

  // Stores 1 or 0; false only when the store write fails.
  bool setBool(std::string_view key, bool value);
  // True only when the key holds the int 1; a missing key gives the fallback.
  bool getBool(std::string_view key, bool fallback = false) const;

  bool setIntArray(std::string_view key, std::span<const int> values);
  // A missing key reads as an empty array.
  std::vector<int> getIntArray(std::string_view key) const;
  // A missing key reads as `size` copies of `defaultValue` (none when size < 1); an existing key
  // reads as its stored elements, however many there are.
  std::vector<int> getIntArray(std::string_view key, int defaultValue, int size) const;

  // Checks every element first: an element of 256 or more UTF-16 units, or an absent one, is
  // logged and nothing is stored (the key keeps its value); returns false then.
  bool setStringArray(std::string_view key, std::span<const std::string> values);
  bool setStringArray(std::string_view key, std::span<const std::optional<std::string>> values);
  std::vector<std::string> getStringArray(std::string_view key) const;
  std::vector<std::string> getStringArray(std::string_view key, std::string_view defaultValue,
                                          int size) const;

 private:
  bool storeStrings(std::string_view key, const std::vector<const std::string*>& elements);
  void logCorrupt(std::string_view key) const;

  PreferenceStore& store_;
  Log& log_;
};

}  // namespace quillby

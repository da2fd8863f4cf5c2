#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace quillby {

// One stored preference: the variant's alternative is the key's type.
using PreferenceValue = std::variant<int, float, std::string>;

// Preferences by key, looked up without copying the key.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The value under `key` when it holds a T, otherwise nullptr.
template <typename T>
const T* findPreference(const PreferenceMap& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace quillby

#pragma once

#include <functional>
#include <map>
#include <optional>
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

// What the keys a transaction touched held before it: restoring puts every one of them back
// (a key that was missing is removed again).
class PreferenceUndo final {
 public:
  // Call before `key` changes; only its first change in a transaction is remembered.
  void remember(const PreferenceMap& values, std::string_view key) {
    if (before_.find(key) != before_.end()) return;
    const auto found = values.find(key);
    before_.emplace(std::string(key), found == values.end()
                                          ? std::nullopt
                                          : std::optional<PreferenceValue>(found->second));
  }
  void restore(PreferenceMap& values) {
    for (auto& [key, value] : before_) {
      if (value)
        values.insert_or_assign(key, std::move(*value));
      else if (const auto found = values.find(key); found != values.end())
        values.erase(found);
    }
    before_.clear();
  }
  void clear() { before_.clear(); }

 private:
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> before_;
};

}  // namespace quillby

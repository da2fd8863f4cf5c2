#include "platform/prefs/MemoryPreferenceStore.hpp"

namespace quillby {

int MemoryPreferenceStore::getInt(std::string_view key, int fallback) const {
  const int* value = findPreference<int>(values_, key);
  return value ? *value : fallback;
}

float MemoryPreferenceStore::getFloat(std::string_view key, float fallback) const {
  const float* value = findPreference<float>(values_, key);
  return value ? *value : fallback;
}

std::string MemoryPreferenceStore::getString(std::string_view key,
                                             std::string_view fallback) const {
  const std::string* value = findPreference<std::string>(values_, key);
  return value ? *value : std::string(fallback);
}

bool MemoryPreferenceStore::setInt(std::string_view key, int value) {
  return store(key, value);
}

bool MemoryPreferenceStore::setFloat(std::string_view key, float value) {
  return store(key, value);
}

bool MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
  return store(key, std::string(value));
}

bool MemoryPreferenceStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void MemoryPreferenceStore::deleteKey(std::string_view key) {
  if (writeOutcome_ == WriteOutcome::Fail) return;
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

bool MemoryPreferenceStore::store(std::string_view key, PreferenceValue value) {
  if (writeOutcome_ == WriteOutcome::Fail) return false;
  values_.insert_or_assign(std::string(key), std::move(value));
  return true;
}

}  // namespace quillby

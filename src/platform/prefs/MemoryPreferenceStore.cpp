/*
 * Keeps preferences in a map and can imitate a file that stops accepting writes. Sets go through
 * store and deletes through deleteKey, and both ask mayChange before touching the map. Inside a
 * transaction changes go straight into the map while undo_ keeps the earlier values;
 * endTransaction then either forgets those or puts them back.
 */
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
  const auto found = values_.find(key);
  // The missing key is tested first, so deleting one uses up no commit.
  if (found == values_.end() || !mayChange()) return;
  if (inTransaction_) undo_.remember(values_, key);
  values_.erase(values_.find(key));
}

bool MemoryPreferenceStore::store(std::string_view key, PreferenceValue value) {
  if (!mayChange()) return false;
  if (inTransaction_) undo_.remember(values_, key);
  values_.insert_or_assign(std::string(key), std::move(value));
  return true;
}

bool MemoryPreferenceStore::takeCommit() {
  // No count means no limit. After loseCommitsAfter(1) the first commit lowers the count to 0 and
  // lands; the next finds 0 and fails.
  if (!commitsLeft_) return true;
  if (*commitsLeft_ <= 0) return false;
  --*commitsLeft_;
  return true;
}

bool MemoryPreferenceStore::mayChange() {
  if (writeOutcome_ == WriteOutcome::Fail) return false;
  return inTransaction_ || takeCommit();
}

void MemoryPreferenceStore::beginTransaction() {
  inTransaction_ = true;
  undo_.clear();
}

bool MemoryPreferenceStore::endTransaction(bool commit) {
  inTransaction_ = false;
  // takeCommit comes last, so a transaction that rolls back anyway uses up no commit.
  const bool committed = commit && writeOutcome_ == WriteOutcome::Succeed && takeCommit();
  if (committed)
    undo_.clear();
  else
    undo_.restore(values_);
  return committed;
}

}  // namespace quillby

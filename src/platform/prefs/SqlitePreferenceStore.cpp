#include "platform/prefs/SqlitePreferenceStore.hpp"

#include <system_error>

#include "platform/prefs/DamagedFile.hpp"
#include "platform/prefs/PreferenceDatabase.hpp"

namespace quillby {

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {
  openFile();
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::openFile() {
  std::error_code ignored;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);

  PreferenceDatabase::Opened opened = PreferenceDatabase::open(file_);
  if (opened.database) {
    database_ = std::move(opened.database);
    std::string error;
    if (database_->loadAll(values_, error)) {
      persistent_ = true;
      return;
    }
    database_.reset();
    opened.failure = OpenFailure::Damaged;
    opened.error = error;
  }

  if (opened.failure == OpenFailure::Locked) {
    log_.error("Preference file " + file_.string() + " is locked by another process (" +
               opened.error + "); preferences are kept in memory for this run");
    openInMemory();
    return;
  }
  const auto aside = moveDamagedFileAside(file_);
  if (!aside) {
    log_.error("Preference file " + file_.string() + " cannot be used (" + opened.error +
               ") and cannot be moved aside; preferences are kept in memory for this run");
    openInMemory();
    return;
  }
  log_.error("Preference file " + file_.string() + " is damaged (" + opened.error +
             "); moved it to " + aside->string() + " and started a fresh one");
  if (!tryOpen(file_)) {
    log_.error("A fresh preference file " + file_.string() +
               " cannot be created; preferences are kept in memory for this run");
    openInMemory();
  }
}

bool SqlitePreferenceStore::tryOpen(const std::filesystem::path& file) {
  PreferenceDatabase::Opened opened = PreferenceDatabase::open(file);
  std::string error;
  if (!opened.database || !opened.database->loadAll(values_, error)) return false;
  database_ = std::move(opened.database);
  persistent_ = !file.empty();
  return true;
}

void SqlitePreferenceStore::openInMemory() {
  values_.clear();
  tryOpen({});
}

int SqlitePreferenceStore::getInt(std::string_view key, int fallback) const {
  std::lock_guard lock(mutex_);
  const int* value = findPreference<int>(values_, key);
  return value ? *value : fallback;
}

float SqlitePreferenceStore::getFloat(std::string_view key, float fallback) const {
  std::lock_guard lock(mutex_);
  const float* value = findPreference<float>(values_, key);
  return value ? *value : fallback;
}

std::string SqlitePreferenceStore::getString(std::string_view key,
                                             std::string_view fallback) const {
  std::lock_guard lock(mutex_);
  const std::string* value = findPreference<std::string>(values_, key);
  return value ? *value : std::string(fallback);
}

bool SqlitePreferenceStore::setInt(std::string_view key, int value) {
  return store(key, value);
}

bool SqlitePreferenceStore::setFloat(std::string_view key, float value) {
  return store(key, value);
}

bool SqlitePreferenceStore::setString(std::string_view key, std::string_view value) {
  return store(key, std::string(value));
}

bool SqlitePreferenceStore::hasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

void SqlitePreferenceStore::deleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  std::string error;
  if (database_ && !database_->remove(key, error)) {
    log_.error("Could not delete preference " + std::string(key) + ": " + error);
    return;
  }
  values_.erase(found);
}

bool SqlitePreferenceStore::store(std::string_view key, PreferenceValue value) {
  std::lock_guard lock(mutex_);
  std::string error;
  if (database_ && !database_->write(key, value, error)) {
    log_.error("Could not save preference " + std::string(key) + ": " + error);
    return false;
  }
  values_.insert_or_assign(std::string(key), std::move(value));
  return true;
}

}  // namespace quillby

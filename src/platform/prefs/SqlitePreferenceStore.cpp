/*
 * Serves reads from values_, a map filled when the file is opened, and sends each change to the
 * SQLite file first and to the map only once that worked. Opening ends in one of three ways: the
 * file loads, a damaged one is moved aside and its readable rows are copied to a fresh one, or the
 * store runs without a database. In a transaction, undo_ remembers earlier values so that the map
 * can follow a rollback of the file.
 */
#include "platform/prefs/SqlitePreferenceStore.hpp"

#include <system_error>

#include "platform/prefs/DamagedFile.hpp"
#include "platform/prefs/PreferenceDatabase.hpp"

namespace quillby {

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {
  // Called from the body, when the members are built: a repair already runs a transaction, whose
  // virtual calls reach this class's own versions.
  openFile();
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::openFile() {
  std::error_code ignored;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);

  PreferenceDatabase::Opened opened = PreferenceDatabase::open(file_);
  if (opened.database) {
    opened.failure = opened.database->loadAll(values_, opened.error);
    if (opened.failure == OpenFailure::None) {
      database_ = std::move(opened.database);
      condition_ = StoreCondition::Saving;
      return;
    }
    // Closes the connection before the file is read again or renamed.
    opened.database.reset();
  }
  if (opened.failure == OpenFailure::Damaged)
    replaceDamagedFile(opened.error);
  else
    keepFileAndRunInMemory(opened.error);
}

void SqlitePreferenceStore::keepFileAndRunInMemory(const std::string& why) {
  std::string unread;
  values_ = PreferenceDatabase::readWhatRemains(file_, unread);
  // With no database, store skips the write and returns true once the map is changed; condition_
  // is what tells that nothing is saved.
  database_.reset();
  condition_ = StoreCondition::NotSaving;
  log_.error("Preference file " + file_.string() + " cannot be written (" + why + "); left it as " +
             "it is, read " + std::to_string(values_.size()) +
             " values from it, and keep changes in memory for this run");
}

void SqlitePreferenceStore::replaceDamagedFile(const std::string& why) {
  std::string unread;
  // Read before the move, while the file and its companions are still together under their own
  // names; the values are then at hand even if the move fails.
  PreferenceMap salvaged = PreferenceDatabase::readWhatRemains(file_, unread);
  const auto aside = moveDamagedFileAside(file_);
  if (!aside) {
    values_ = std::move(salvaged);
    condition_ = StoreCondition::NotSaving;
    log_.error("Preference file " + file_.string() + " is damaged (" + why +
               ") and cannot be moved aside; preferences are kept in memory for this run");
    return;
  }
  log_.error("Preference file " + file_.string() + " is damaged (" + why + "); moved it to " +
             aside->string() + " and started a fresh one with the " +
             std::to_string(salvaged.size()) + " values that could still be read");
  if (!openFresh(salvaged)) {
    values_ = std::move(salvaged);
    condition_ = StoreCondition::NotSaving;
    log_.error("A fresh preference file " + file_.string() +
               " cannot be created; preferences are kept in memory for this run");
  }
}

bool SqlitePreferenceStore::openFresh(PreferenceMap salvaged) {
  PreferenceDatabase::Opened opened = PreferenceDatabase::open(file_);
  std::string error;
  if (!opened.database || opened.database->loadAll(values_, error) != OpenFailure::None)
    return false;
  database_ = std::move(opened.database);
  condition_ = StoreCondition::Repaired;
  if (salvaged.empty()) return true;
  // One transaction makes the copy a single commit, all or nothing. The result of store can be
  // ignored here, because a failed write marks the transaction failed and it then rolls back.
  const bool copied = transaction([&] {
    for (auto& [key, value] : salvaged) store(key, value);
  });
  if (!copied) log_.error("The values read from the damaged file could not be saved again");
  return true;
}

int SqlitePreferenceStore::getInt(std::string_view key, int fallback) const {
  // A transaction holds this mutex while its steps run, so it must be one the same thread can lock
  // again. Reads made by those steps see the changes so far.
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
  if (found == values_.end() || (inTransaction_ && transactionFailed_)) return;
  std::string error;
  if (database_ && !database_->remove(key, error)) {
    log_.error("Could not delete preference " + std::string(key) + ": " + error);
    if (inTransaction_) transactionFailed_ = true;
    return;
  }
  noteChange(key);
  values_.erase(values_.find(key));
}

bool SqlitePreferenceStore::store(std::string_view key, PreferenceValue value) {
  std::lock_guard lock(mutex_);
  if (inTransaction_ && transactionFailed_) return false;  // the rest of it would land alone
  std::string error;
  // The file goes first: if it refuses, the map still holds the old value and the two agree.
  if (database_ && !database_->write(key, value, error)) {
    log_.error("Could not save preference " + std::string(key) + ": " + error);
    if (inTransaction_) transactionFailed_ = true;
    return false;
  }
  noteChange(key);
  values_.insert_or_assign(std::string(key), std::move(value));
  return true;
}

// Must run before the map changes. If "volume" goes from 3 to 5 to 8 in one transaction, undo_
// keeps 3.
void SqlitePreferenceStore::noteChange(std::string_view key) {
  if (inTransaction_) undo_.remember(values_, key);
}

// The lock is held from the start of a transaction to its end, so no other thread's set can
// slip into it.
void SqlitePreferenceStore::beginTransaction() {
  mutex_.lock();
  inTransaction_ = true;
  transactionFailed_ = false;
  undo_.clear();
  std::string error;
  // Without an open SQLite transaction each write would commit by itself, so a failed begin makes
  // the store refuse changes until the transaction ends.
  if (database_ && !database_->begin(error)) {
    log_.error("Could not start saving preferences together: " + error);
    transactionFailed_ = true;
  }
}

bool SqlitePreferenceStore::endTransaction(bool commit) {
  bool committed = commit && !transactionFailed_;
  if (database_) {
    std::string error;
    if (committed && !database_->commit(error)) {
      log_.error("Could not save preferences together: " + error);
      committed = false;
    }
    // A failed commit has already rolled back; calling this again is harmless, as rollback does
    // nothing when no SQLite transaction is open.
    if (!committed) database_->rollback();
  }
  if (committed)
    undo_.clear();
  else
    undo_.restore(values_);
  // Unlocks only after the map is restored, so that other threads do not read values that were
  // rolled back.
  inTransaction_ = false;
  mutex_.unlock();
  return committed;
}

}  // namespace quillby

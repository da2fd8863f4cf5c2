#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/engine/Log.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/prefs/PreferenceValue.hpp"

namespace quillby {

class PreferenceDatabase;

// The app's preference store: a SQLite file with one row per key. Every set is committed and on
// disk before it returns; reads come from a copy in memory that changes only after a write
// succeeded, so a failed write (logged) leaves the previous value readable.
//
// A damaged file (SQLite finds it is not a database or is malformed) is logged, every row that
// can still be read is copied out, the file is renamed aside to "<name>.corrupt-<UTC time>", and
// a fresh store starts with the rows that were read. A file that cannot be used for any other
// reason is left untouched: its rows are read if they can be, and sets last only for this run.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  SqlitePreferenceStore(std::filesystem::path file, Log& log);
  ~SqlitePreferenceStore() override;

  int getInt(std::string_view key, int fallback = 0) const override;
  float getFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string getString(std::string_view key, std::string_view fallback = "") const override;

  bool setInt(std::string_view key, int value) override;
  bool setFloat(std::string_view key, float value) override;
  bool setString(std::string_view key, std::string_view value) override;

  bool hasKey(std::string_view key) const override;
  void deleteKey(std::string_view key) override;

  StoreCondition condition() const override { return condition_; }
  // False when the file could not be used and values last only for this run.
  bool isPersistent() const { return condition_ != StoreCondition::NotSaving; }

 protected:
  void beginTransaction() override;
  bool endTransaction(bool commit) override;

 private:
  void openFile();
  void keepFileAndRunInMemory(const std::string& why);
  void replaceDamagedFile(const std::string& why);
  bool openFresh(PreferenceMap salvaged);
  bool store(std::string_view key, PreferenceValue value);
  // Called before `key` changes in memory.
  void noteChange(std::string_view key);

  std::filesystem::path file_;
  Log& log_;
  std::unique_ptr<PreferenceDatabase> database_;
  PreferenceMap values_;
  StoreCondition condition_ = StoreCondition::NotSaving;
  bool inTransaction_ = false;
  bool transactionFailed_ = false;
  PreferenceUndo undo_;
  mutable std::recursive_mutex mutex_;
};

}  // namespace quillby

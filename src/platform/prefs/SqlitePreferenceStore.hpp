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
// A file that cannot be opened or fails its integrity check is logged, renamed aside to
// "<name>.corrupt-<UTC time>" and replaced by a fresh store; if even that cannot be created (or
// another process holds the file locked) the store keeps its values in memory for this run.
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

  // False when the file could not be used and values last only for this run.
  bool isPersistent() const { return persistent_; }

 private:
  void openFile();
  bool tryOpen(const std::filesystem::path& file);
  void openInMemory();
  bool store(std::string_view key, PreferenceValue value);

  std::filesystem::path file_;
  Log& log_;
  std::unique_ptr<PreferenceDatabase> database_;
  PreferenceMap values_;
  bool persistent_ = false;
  mutable std::mutex mutex_;
};

}  // namespace quillby

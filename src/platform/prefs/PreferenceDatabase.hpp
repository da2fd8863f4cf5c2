#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceValue.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace quillby {

// Why a preference file could not be opened: a damaged file (not a database, failing its check,
// or unusable for another reason) can be moved aside and replaced; a file another process holds
// locked must be left alone.
enum class OpenFailure { None, Damaged, Locked };

// One SQLite connection to a preference file with one row per key (key, kind, value). Every
// statement binds its values as parameters, and each write is its own committed transaction,
// flushed to disk before it returns.
class PreferenceDatabase final {
 public:
  struct Opened;

  // Opens (creating if needed) and checks the file; `file` empty opens a database in memory.
  static Opened open(const std::filesystem::path& file);

  PreferenceDatabase(const PreferenceDatabase&) = delete;
  PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;
  ~PreferenceDatabase();

  // Each returns false and fills `error` when SQLite refuses; the stored rows are then unchanged.
  bool loadAll(PreferenceMap& values, std::string& error);
  bool write(std::string_view key, const PreferenceValue& value, std::string& error);
  bool remove(std::string_view key, std::string& error);

 private:
  explicit PreferenceDatabase(sqlite3* connection) : connection_(connection) {}
  int prepareStatements(std::string& error);  // an SQLite result code
  bool run(sqlite3_stmt* statement, std::string& error);

  sqlite3* connection_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* selectAll_ = nullptr;
};

struct PreferenceDatabase::Opened {
  std::unique_ptr<PreferenceDatabase> database;  // null when the open failed
  OpenFailure failure = OpenFailure::None;
  std::string error;
};

}  // namespace quillby

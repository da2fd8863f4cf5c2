#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceValue.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace quillby {

// Why a preference file could not be used. Only a damaged file (SQLite finds it is not a database
// or is malformed) may be moved aside and replaced; any other failure (a full disk, a read-only
// file or folder, a lock another process holds, a folder where a file must go) leaves the file
// as it is.
enum class OpenFailure { None, Damaged, Unusable };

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

  // Opens the file read-only and reads every row that can still be read: past a damaged page it
  // looks the later rows up one by one. Writes nothing; an unreadable file gives no rows.
  static PreferenceMap readWhatRemains(const std::filesystem::path& file, std::string& error);

  // Fills `values` with every row, or returns why not (the values are then unchanged).
  OpenFailure loadAll(PreferenceMap& values, std::string& error);
  // Each returns false and fills `error` when SQLite refuses; the stored rows are then unchanged.
  bool write(std::string_view key, const PreferenceValue& value, std::string& error);
  bool remove(std::string_view key, std::string& error);
  // Between `begin` and `commit` the writes are held back and land together; `rollback` drops them.
  bool begin(std::string& error);
  bool commit(std::string& error);
  void rollback();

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

#include "platform/prefs/PreferenceDatabase.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/text/UriEscape.hpp"

namespace quillby {
namespace {

// Long enough to ride out another connection's brief write, short enough not to stall a frame
// for long when the file is held.
constexpr int kBusyTimeoutMs = 250;

constexpr std::string_view kKindInt = "int";
constexpr std::string_view kKindFloat = "float";
constexpr std::string_view kKindString = "string";

// SQLite reads a null pointer as SQL NULL, so an empty view must still point somewhere.
const char* textPointer(std::string_view text) {
  return text.data() ? text.data() : "";
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, textPointer(text), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

std::string describe(sqlite3* connection, int code) {
  std::string text = sqlite3_errstr(code);
  if (connection) {
    const char* detail = sqlite3_errmsg(connection);
    if (detail && text != detail) text += std::string(": ") + detail;
  }
  return text;
}

OpenFailure failureOf(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? OpenFailure::Damaged
                                                               : OpenFailure::Unusable;
}

// Runs a statement that yields at most one row of interest and returns its first column as text.
int querySingleText(sqlite3* connection, const char* sql, std::string& result) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
  if (code == SQLITE_OK) {
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(statement, 0);
      result = text ? reinterpret_cast<const char*>(text) : "";
      code = SQLITE_OK;
    } else if (code == SQLITE_DONE) {
      code = SQLITE_OK;
    }
  }
  sqlite3_finalize(statement);
  return code;
}

int execute(sqlite3* connection, const char* sql) {
  return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
}

// Checks a freshly opened connection and creates the table; returns the first failing code.
// Nothing here writes to a file that already holds a table, so a damaged file is moved aside
// exactly as it was found.
int checkConnection(sqlite3* connection, std::string& error) {
  sqlite3_extended_result_codes(connection, 1);
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  std::string result;
  int code = querySingleText(connection, "PRAGMA quick_check", result);
  if (code == SQLITE_OK && result != "ok") {
    for (char& character : result)
      if (character == '\n') character = ' ';  // keeps the report on one log line
    error = "integrity check failed: " + result;
    return SQLITE_CORRUPT;
  }
  if (code == SQLITE_OK)
    code = execute(connection,
                   "CREATE TABLE IF NOT EXISTS preferences ("
                   "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)");
  if (code != SQLITE_OK) error = describe(connection, code);
  return code;
}

// Write-ahead logging with a full sync: a set is on disk when it returns, so neither a killed
// process nor a flat battery takes it back.
int makeWritesDurable(sqlite3* connection, bool inMemory, std::string& error) {
  std::string mode;
  int code = inMemory ? SQLITE_OK : querySingleText(connection, "PRAGMA journal_mode=WAL", mode);
  if (code == SQLITE_OK) code = execute(connection, "PRAGMA synchronous=FULL");
  if (code != SQLITE_OK) error = describe(connection, code);
  return code;
}

int bindValue(sqlite3_stmt* statement, const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    bindText(statement, 2, kKindInt);
    return sqlite3_bind_int(statement, 3, *number);
  }
  if (const float* number = std::get_if<float>(&value)) {
    bindText(statement, 2, kKindFloat);
    return sqlite3_bind_double(statement, 3, *number);
  }
  bindText(statement, 2, kKindString);
  return bindText(statement, 3, std::get<std::string>(value));
}

std::string_view columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// The value of the current row, or nothing for a row whose kind this build does not know.
std::optional<PreferenceValue> rowValue(sqlite3_stmt* statement) {
  const std::string_view kind = columnText(statement, 1);
  if (kind == kKindInt) {
    const sqlite3_int64 number = sqlite3_column_int64(statement, 2);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
      return std::nullopt;
    return PreferenceValue(static_cast<int>(number));
  }
  if (kind == kKindFloat) {
    // SQLite keeps a NaN as NULL.
    if (sqlite3_column_type(statement, 2) == SQLITE_NULL)
      return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
    return PreferenceValue(static_cast<float>(sqlite3_column_double(statement, 2)));
  }
  if (kind == kKindString) return PreferenceValue(std::string(columnText(statement, 2)));
  return std::nullopt;
}

void addRow(sqlite3_stmt* statement, PreferenceMap& rows) {
  if (auto value = rowValue(statement))
    rows.insert_or_assign(std::string(columnText(statement, 0)), std::move(*value));
}

// The highest row id, read from the table or else from its key index; 0 when neither can be read.
sqlite3_int64 highestRowId(sqlite3* connection) {
  for (const char* sql :
       {"SELECT max(rowid) FROM preferences",
        "SELECT max(rowid) FROM preferences INDEXED BY sqlite_autoindex_preferences_1"}) {
    std::string text;
    if (querySingleText(connection, sql, text) == SQLITE_OK && !text.empty())
      return std::strtoll(text.c_str(), nullptr, 10);
  }
  return 0;
}

// Reads the rows in row id order; where a damaged page stops the scan, looks each later row id up
// on its own, so that only the rows on damaged pages are lost. Returns the first failure, if any.
int readRows(sqlite3* connection, PreferenceMap& rows) {
  sqlite3_stmt* scan = nullptr;
  int code = sqlite3_prepare_v2(connection,
                                "SELECT key, kind, value, rowid FROM preferences ORDER BY rowid",
                                -1, &scan, nullptr);
  if (code != SQLITE_OK) return code;
  sqlite3_int64 lastRead = 0;
  while ((code = sqlite3_step(scan)) == SQLITE_ROW) {
    addRow(scan, rows);
    lastRead = sqlite3_column_int64(scan, 3);
  }
  sqlite3_finalize(scan);
  if (code == SQLITE_DONE) return SQLITE_OK;

  // A damaged page can claim any highest id: look no further than a store ever grows.
  constexpr sqlite3_int64 kMostLookups = 1'000'000;
  const sqlite3_int64 last = std::min(highestRowId(connection), lastRead + kMostLookups);
  sqlite3_stmt* lookup = nullptr;
  if (sqlite3_prepare_v2(connection, "SELECT key, kind, value FROM preferences WHERE rowid = ?1",
                         -1, &lookup, nullptr) != SQLITE_OK)
    return code;
  for (sqlite3_int64 id = lastRead + 1; id <= last; ++id) {
    sqlite3_bind_int64(lookup, 1, id);
    if (sqlite3_step(lookup) == SQLITE_ROW) addRow(lookup, rows);
    sqlite3_reset(lookup);
  }
  sqlite3_finalize(lookup);
  return code;
}

int readRowsOf(const std::string& name, int flags, PreferenceMap& rows, std::string& error) {
  sqlite3* connection = nullptr;
  int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
  if (code == SQLITE_OK) {
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    code = readRows(connection, rows);
  }
  if (code != SQLITE_OK) error = describe(connection, code);
  sqlite3_close_v2(connection);
  return code;
}

}  // namespace

PreferenceDatabase::Opened PreferenceDatabase::open(const std::filesystem::path& file) {
  Opened opened;
  const bool inMemory = file.empty();
  // An absolute path can never be taken for a "file:" URI.
  const std::string name = inMemory ? ":memory:" : std::filesystem::absolute(file).string();
  sqlite3* connection = nullptr;
  int code = sqlite3_open_v2(name.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
  if (code != SQLITE_OK) {
    opened.error = describe(connection, code);
    sqlite3_close_v2(connection);
    opened.failure = failureOf(code);
    return opened;
  }
  auto database = std::unique_ptr<PreferenceDatabase>(new PreferenceDatabase(connection));
  code = checkConnection(connection, opened.error);
  if (code == SQLITE_OK) code = database->prepareStatements(opened.error);
  if (code == SQLITE_OK) code = makeWritesDurable(connection, inMemory, opened.error);
  if (code == SQLITE_OK && sqlite3_db_readonly(connection, "main") == 1) {
    opened.error = "the file is read-only";
    code = SQLITE_READONLY;
  }
  if (code != SQLITE_OK) {
    opened.failure = failureOf(code);
    return opened;
  }
  opened.database = std::move(database);
  return opened;
}

PreferenceDatabase::~PreferenceDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_finalize(selectAll_);
  sqlite3_close_v2(connection_);
}

int PreferenceDatabase::prepareStatements(std::string& error) {
  const auto prepare = [this](const char* sql, sqlite3_stmt*& statement) {
    return sqlite3_prepare_v3(connection_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  };
  int code = prepare(
      "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
      upsert_);
  if (code == SQLITE_OK) code = prepare("DELETE FROM preferences WHERE key = ?1", erase_);
  if (code == SQLITE_OK) code = prepare("SELECT key, kind, value FROM preferences", selectAll_);
  if (code != SQLITE_OK) error = describe(connection_, code);
  return code;
}

bool PreferenceDatabase::run(sqlite3_stmt* statement, std::string& error) {
  const int code = sqlite3_step(statement);
  const bool done = code == SQLITE_DONE;
  if (!done) error = describe(connection_, code);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

OpenFailure PreferenceDatabase::loadAll(PreferenceMap& values, std::string& error) {
  PreferenceMap loaded;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(selectAll_)) == SQLITE_ROW) addRow(selectAll_, loaded);
  if (code != SQLITE_DONE) error = describe(connection_, code);
  sqlite3_reset(selectAll_);
  if (code != SQLITE_DONE) return failureOf(code);
  values = std::move(loaded);
  return OpenFailure::None;
}

bool PreferenceDatabase::begin(std::string& error) {
  const int code = execute(connection_, "BEGIN IMMEDIATE");
  if (code != SQLITE_OK) error = describe(connection_, code);
  return code == SQLITE_OK;
}

bool PreferenceDatabase::commit(std::string& error) {
  const int code = execute(connection_, "COMMIT");
  if (code == SQLITE_OK) return true;
  error = describe(connection_, code);
  rollback();
  return false;
}

void PreferenceDatabase::rollback() {
  if (sqlite3_get_autocommit(connection_) == 0) execute(connection_, "ROLLBACK");
}

PreferenceMap PreferenceDatabase::readWhatRemains(const std::filesystem::path& file,
                                                  std::string& error) {
  PreferenceMap rows;
  const std::string path = std::filesystem::absolute(file).string();
  int code = readRowsOf(path, SQLITE_OPEN_READONLY, rows, error);
  // When even reading needs what is broken (a folder where the write-ahead log goes, say), the
  // main file alone is read as it stands on disk. The data-folder lock keeps other copies of the
  // app from writing it meanwhile.
  if (code != SQLITE_OK && rows.empty())
    readRowsOf("file:" + escapeUriComponent(path) + "?immutable=1",
               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rows, error);
  return rows;
}

bool PreferenceDatabase::write(std::string_view key, const PreferenceValue& value,
                               std::string& error) {
  int code = bindText(upsert_, 1, key);
  if (code == SQLITE_OK) code = bindValue(upsert_, value);
  if (code != SQLITE_OK) {
    error = describe(connection_, code);
    sqlite3_clear_bindings(upsert_);
    return false;
  }
  return run(upsert_, error);
}

bool PreferenceDatabase::remove(std::string_view key, std::string& error) {
  const int code = bindText(erase_, 1, key);
  if (code != SQLITE_OK) {
    error = describe(connection_, code);
    return false;
  }
  return run(erase_, error);
}

}  // namespace quillby

/*
 * Turns whole JSON values into leaf rows and back. Opening prepares four statements that the other
 * methods share, so each use resets its statement before the next one. A write erases the node's
 * old rows and the leaves above it, then inserts the new leaves, inside a transaction that `set`
 * or `update` begins and ends; the helpers below them never commit. A read walks the matching rows
 * and grows a tree from their paths. The first failure fills `error`, stops the chain and leads to
 * a rollback.
 */
#include "platform/database/JsonTreeFile.hpp"

#include <sqlite3.h>

#include <system_error>

#include "platform/database/RealtimeDatabase.hpp"
#include "platform/engine/Log.hpp"
#include "platform/prefs/DamagedFile.hpp"

namespace quillby {
namespace {

// How long a statement keeps retrying against another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMs = 250;
// Above every byte that starts a UTF-8 character: the upper bound of the root's subtree.
constexpr std::string_view kAfterEverything = "\xF8";

std::string describe(sqlite3* connection, int code) {
  std::string text = sqlite3_errstr(code);
  if (connection != nullptr) {
    const char* detail = sqlite3_errmsg(connection);
    if (detail != nullptr && text != detail) text += std::string(": ") + detail;
  }
  return text;
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A default-made view has a null pointer, which SQLite would bind as NULL, and NULL equals no
  // path; hence the "". SQLite takes its own copy because callers pass temporaries that are gone
  // before the statement runs.
  sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(),
                      SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The rows of a node's subtree: its own path, or paths from `lower` up to (not including) `upper`.
void bindSubtree(sqlite3_stmt* statement, const std::string& path) {
  // '0' is the byte right after '/', so for "a/b" the range from "a/b/" up to "a/b0" holds "a/b/c"
  // but neither "a/bc" nor "a/b!". The root has no prefix, so its range runs from the empty string
  // to a byte above any key.
  bindText(statement, 1, path);
  bindText(statement, 2, path.empty() ? std::string() : path + "/");
  bindText(statement, 3, path.empty() ? std::string(kAfterEverything) : path + "0");
}

bool runToEnd(sqlite3* connection, sqlite3_stmt* statement, std::string& error) {
  const int code = sqlite3_step(statement);
  // Reset on failure too: a statement left active could hold its transaction open, and it could
  // not be bound again.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (code == SQLITE_DONE) return true;
  error = describe(connection, code);
  return false;
}

bool execute(sqlite3* connection, const char* sql, std::string& error) {
  const int code = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) return true;
  error = describe(connection, code);
  return false;
}

// Another process holding the file is no reason to move it aside.
bool heldByAnother(sqlite3* connection) {
  // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xFF is 5, SQLITE_BUSY.
  const int primary = connection != nullptr ? sqlite3_errcode(connection) & 0xFF : SQLITE_OK;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string childPath(const std::string& path, const std::string& key) {
  // Paths carry no leading slash, so a child of the root is just its key.
  return path.empty() ? key : path + "/" + key;
}

// Puts a leaf into `tree` at the keys of `relative` ("a/b/c"), making objects on the way.
void placeLeaf(nlohmann::json& tree, std::string_view relative, nlohmann::json leaf) {
  nlohmann::json* node = &tree;
  std::size_t start = 0;
  for (;;) {
    // A fresh null, or a plain value already in the way, becomes an object here, since indexing by
    // key needs one.
    if (!node->is_object()) *node = nlohmann::json::object();
    const std::size_t slash = relative.find('/', start);
    // On the last key `slash` is npos; the count is then larger than what is left, and substr cuts
    // it to the end.
    const std::string key(relative.substr(start, slash - start));
    node = &(*node)[key];
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  *node = std::move(leaf);
}

std::string_view columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The view points into SQLite's own memory and holds only until the statement steps or is reset.
  if (text == nullptr) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

}  // namespace

JsonTreeFile::JsonTreeFile(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {
  // A folder that cannot be made shows up as a failed open just below, which is where it gets
  // reported.
  std::error_code ignored;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
  std::string error;
  if (open(std::filesystem::absolute(file_).string(), error)) {
    persistent_ = true;
    return;
  }
  // A file held by another process stays where it is, and this run goes on in memory with
  // `persistent_` false.
  const auto aside = heldElsewhere_ ? std::nullopt : moveDamagedFileAside(file_);
  if (aside && open(std::filesystem::absolute(file_).string(), error)) {
    // `error` still tells why the first open failed, as an open that succeeds leaves it alone.
    log_.error("The realtime database file " + file_.string() + " could not be used (" + error +
               "); moved it to " + aside->string() + " and started a fresh one");
    persistent_ = true;
    return;
  }
  log_.error("The realtime database file " + file_.string() + " cannot be used (" + error +
             "); the challenge boards are kept in memory for this run");
  if (!open(":memory:", error)) log_.error("Even an in-memory realtime database failed: " + error);
}

JsonTreeFile::~JsonTreeFile() {
  close();
}

void JsonTreeFile::close() {
  // Statements are finalized before their connection closes. Null pointers are accepted by both
  // calls, so closing twice, or after a half-done open, does nothing more.
  for (sqlite3_stmt* statement : {insert_, eraseExact_, eraseBelow_, selectBelow_})
    sqlite3_finalize(statement);
  insert_ = eraseExact_ = eraseBelow_ = selectBelow_ = nullptr;
  sqlite3_close_v2(connection_);
  connection_ = nullptr;
}

bool JsonTreeFile::open(const std::string& name, std::string& error) {
  close();
  int code = sqlite3_open_v2(name.c_str(), &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
  if (code != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails; its message is read first,
    // then it is closed.
    error = describe(connection_, code);
    close();
    return false;
  }
  sqlite3_extended_result_codes(connection_, 1);
  sqlite3_busy_timeout(connection_, kBusyTimeoutMs);
  // The chain stops at the first refusal, and `prepare` then does nothing, so both `error` and the
  // connection's last code still describe that refusal when `heldByAnother` looks.
  const bool ready =
      execute(connection_, "PRAGMA journal_mode=WAL", error) &&
      execute(connection_, "PRAGMA synchronous=NORMAL", error) &&
      execute(connection_,
              "CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY NOT NULL, value TEXT NOT "
              "NULL) WITHOUT ROWID",
              error);
  const auto prepare = [&](const char* sql, sqlite3_stmt*& statement) {
    if (!ready || statement != nullptr) return;
    code = sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) error = describe(connection_, code);
  };
  code = SQLITE_OK;
  prepare("INSERT OR REPLACE INTO nodes (path, value) VALUES (?1, ?2)", insert_);
  prepare("DELETE FROM nodes WHERE path = ?1", eraseExact_);
  prepare("DELETE FROM nodes WHERE path = ?1 OR (path >= ?2 AND path < ?3)", eraseBelow_);
  prepare("SELECT path, value FROM nodes WHERE path = ?1 OR (path >= ?2 AND path < ?3)",
          selectBelow_);
  if (ready && code == SQLITE_OK) return true;
  // Must come before `close`, which drops the connection that holds the error code.
  heldElsewhere_ = heldByAnother(connection_);
  close();
  return false;
}

bool JsonTreeFile::eraseSubtree(const std::string& path, std::string& error) {
  bindSubtree(eraseBelow_, path);
  return runToEnd(connection_, eraseBelow_, error);
}

bool JsonTreeFile::eraseLeafAncestors(const DatabasePath& path, std::string& error) {
  // A leaf above the node would hold a value and children at once: setting under it replaces it.
  std::string ancestor;
  const auto& keys = path.keys();
  // Stops before the last key, whose row `eraseSubtree` removes. For "a/b/c" the rows "a" and
  // "a/b" go, if there are any, while a sibling such as "a/x" stays.
  for (std::size_t index = 0; index + 1 < keys.size(); ++index) {
    ancestor = childPath(ancestor, keys[index]);
    bindText(eraseExact_, 1, ancestor);
    if (!runToEnd(connection_, eraseExact_, error)) return false;
  }
  return true;
}

bool JsonTreeFile::writeLeaves(const std::string& path, const nlohmann::json& value,
                               std::string& error) {
  // Nulls and empty objects or arrays leave no row: {"x":1,"y":{"z":null}} at "a" writes only
  // "a/x" = 1, so "a/y" does not exist afterwards.
  if (value.is_null()) return true;
  if (value.is_object()) {
    for (const auto& [key, child] : value.items())
      if (!writeLeaves(childPath(path, key), child, error)) return false;
    return true;
  }
  if (value.is_array()) {
    for (std::size_t index = 0; index < value.size(); ++index)
      if (!writeLeaves(childPath(path, std::to_string(index)), value[index], error)) return false;
    return true;
  }
  if (path.empty()) {
    error = "the root of the tree holds nodes, not a value";
    return false;
  }
  bindText(insert_, 1, path);
  // Stored as JSON text, so the string "5" keeps its quotes and reads back as a string, not a
  // number.
  bindText(insert_, 2, value.dump());
  return runToEnd(connection_, insert_, error);
}

bool JsonTreeFile::replaceNode(const DatabasePath& path, const nlohmann::json& storedValue,
                               std::string& error) {
  const std::string where = path.text();
  // Erasing comes first, or it would delete the new leaves. The keys are written as given, so they
  // must be escaped already, and the caller must hold a transaction.
  return eraseSubtree(where, error) && eraseLeafAncestors(path, error) &&
         writeLeaves(where, storedValue, error);
}

bool JsonTreeFile::set(const DatabasePath& path, const nlohmann::json& value, std::string& error) {
  if (connection_ == nullptr) {
    error = "the realtime database is not open";
    return false;
  }
  // Takes the write lock at once, so waiting for another writer happens here, before anything is
  // changed.
  if (!execute(connection_, "BEGIN IMMEDIATE", error)) return false;
  if (replaceNode(path, withEscapedKeys(value), error) && execute(connection_, "COMMIT", error))
    return true;
  std::string ignored;
  // Also needed when COMMIT itself fails, since the transaction may still be open and would make
  // the next BEGIN fail. Its own error is kept apart so the caller sees the first one.
  execute(connection_, "ROLLBACK", ignored);
  return false;
}

bool JsonTreeFile::update(
    const DatabasePath& path,
    const std::function<std::optional<nlohmann::json>(const nlohmann::json&)>& decide,
    nlohmann::json& value, std::string& error) {
  if (connection_ == nullptr) {
    error = "the realtime database is not open";
    return false;
  }
  // The write lock is taken before the read, so no other process changes the node in between.
  if (!execute(connection_, "BEGIN IMMEDIATE", error)) return false;
  if (readNode(path.text(), value, error)) {
    const std::optional<nlohmann::json> decided = decide(value);
    // Nothing to write: the commit just ends the transaction, and `value` stays the node as read.
    if (!decided && execute(connection_, "COMMIT", error)) return true;
    // Read back, so the reply holds the node as stored (nulls gone, arrays keyed by index).
    if (decided && replaceNode(path, *decided, error) && readNode(path.text(), value, error) &&
        execute(connection_, "COMMIT", error))
      return true;
  }
  std::string ignored;
  execute(connection_, "ROLLBACK", ignored);
  // It may hold a node that was read back but has just been rolled back.
  value = nullptr;
  return false;
}

bool JsonTreeFile::read(const DatabasePath& path, nlohmann::json& value, std::string& error) {
  if (connection_ == nullptr) {
    error = "the realtime database is not open";
    return false;
  }
  return readNode(path.text(), value, error);
}

bool JsonTreeFile::readNode(const std::string& where, nlohmann::json& value, std::string& error) {
  // Stays null when no row matches, which is how a missing node reads. For "a", the rows "a/b" = 1
  // and "a/c/d" = 2 give {"b":1,"c":{"d":2}}.
  value = nullptr;
  bindSubtree(selectBelow_, where);
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(selectBelow_)) == SQLITE_ROW) {
    const std::string_view rowPath = columnText(selectBelow_, 0);
    nlohmann::json leaf = nlohmann::json::parse(columnText(selectBelow_, 1), nullptr, false);
    if (leaf.is_discarded()) continue;  // a row this program did not write
    // Every other row in the range is longer than the node's path, so equal length means the node
    // itself is a leaf.
    if (rowPath.size() == where.size()) {
      value = std::move(leaf);
      continue;
    }
    // Drops the node's path and the slash after it; from the root the whole row path is kept.
    placeLeaf(value, rowPath.substr(where.empty() ? 0 : where.size() + 1), std::move(leaf));
  }
  sqlite3_reset(selectBelow_);
  sqlite3_clear_bindings(selectBelow_);
  if (code == SQLITE_DONE) return true;
  error = describe(connection_, code);
  // A read that broke off midway must not pass for a smaller node.
  value = nullptr;
  return false;
}

}  // namespace quillby

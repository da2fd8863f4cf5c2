#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/database/DatabasePath.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace quillby {

class Log;

// A JSON tree in a SQLite file of its own, one row per leaf: the leaf's path (escaped keys joined
// by "/", which no key holds) and its JSON value. A node's subtree is the rows whose path is the
// node's or starts with it and "/", so it is found through the primary key. Every set is one
// transaction: no reader sees half a node. Write-ahead logging; a commit is not synced to disk on
// its own (a power cut may lose the last scores, never the file).
//
// A file that cannot be opened is logged, moved aside as "<name>.corrupt-<time>" and replaced by
// a fresh one; if that fails too, the tree lives in memory for this run.
class JsonTreeFile final {
 public:
  JsonTreeFile(std::filesystem::path file, Log& log);
  ~JsonTreeFile();
  JsonTreeFile(const JsonTreeFile&) = delete;
  JsonTreeFile& operator=(const JsonTreeFile&) = delete;

  // Each returns false and fills `error` when SQLite refuses; the tree is then unchanged.
  bool set(const DatabasePath& path, const nlohmann::json& value, std::string& error);
  bool read(const DatabasePath& path, nlohmann::json& value, std::string& error);
  // Reads the node and writes what `decide` answers in its place (its keys as stored) in one
  // transaction; `value` is the node as it is left.
  bool update(const DatabasePath& path,
              const std::function<std::optional<nlohmann::json>(const nlohmann::json&)>& decide,
              nlohmann::json& value, std::string& error);

  bool persistent() const { return persistent_; }

 private:
  bool open(const std::string& name, std::string& error);
  void close();
  bool readNode(const std::string& where, nlohmann::json& value, std::string& error);
  bool replaceNode(const DatabasePath& path, const nlohmann::json& storedValue, std::string& error);
  bool writeLeaves(const std::string& path, const nlohmann::json& value, std::string& error);
  bool eraseSubtree(const std::string& path, std::string& error);
  bool eraseLeafAncestors(const DatabasePath& path, std::string& error);

  std::filesystem::path file_;
  Log& log_;
  sqlite3* connection_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* eraseExact_ = nullptr;
  sqlite3_stmt* eraseBelow_ = nullptr;
  sqlite3_stmt* selectBelow_ = nullptr;
  bool persistent_ = false;
  bool heldElsewhere_ = false;  // the last open failed because another process holds the file
};

}  // namespace quillby

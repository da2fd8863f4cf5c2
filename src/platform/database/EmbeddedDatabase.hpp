#pragma once

#include <filesystem>

#include "platform/database/JsonTreeFile.hpp"
#include "platform/database/RealtimeDatabase.hpp"
#include "platform/database/ReplyQueue.hpp"

namespace quillby {

// The realtime database of one device: a JSON tree in its own SQLite file in the data folder,
// so the children who share the device meet on the boards with nothing to install or run.
// Requests are done at once on the main thread (a set or read of a day's node takes well under a
// frame); their continuations wait for the next delivery, as the hosted database's do.
class EmbeddedDatabase final : public RealtimeDatabase {
 public:
  static constexpr const char* kFileName = "realtime-database.sqlite";

  EmbeddedDatabase(const std::filesystem::path& file, Log& log);

  void set(const DatabasePath& path, nlohmann::json value, DatabaseContinuation then = {}) override;
  void read(const DatabasePath& path, DatabaseContinuation then) override;
  void remove(const DatabasePath& path, DatabaseContinuation then = {}) override;
  void update(const DatabasePath& path, DatabaseUpdate decide,
              DatabaseContinuation then = {}) override;
  void deliverReplies() override { replies_.deliver(); }
  bool busy() const override { return !replies_.empty(); }

  bool persistent() const { return tree_.persistent(); }

 private:
  DatabaseReply answer(bool ok, std::string_view what, const DatabasePath& path, std::string error);

  Log& log_;
  JsonTreeFile tree_;
  ReplyQueue replies_;
};

}  // namespace quillby

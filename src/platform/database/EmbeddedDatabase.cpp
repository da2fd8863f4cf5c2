/*
 * Carries out each request on the JSON tree file before returning, then queues the continuation
 * with its reply. Continuations are handed on by deliverReplies(), so a caller must keep calling
 * it to get its answers.
 */
#include "platform/database/EmbeddedDatabase.hpp"

#include "platform/engine/Log.hpp"

namespace quillby {

EmbeddedDatabase::EmbeddedDatabase(const std::filesystem::path& file, Log& log)
    : log_(log), tree_(file, log) {}

// Builds the reply without a value, which read() and update() add afterwards. A failure is logged
// here with the operation and path, and the same error text goes to the caller.
DatabaseReply EmbeddedDatabase::answer(bool ok, std::string_view what, const DatabasePath& path,
                                       std::string error) {
  DatabaseReply reply;
  reply.ok = ok;
  if (!ok) {
    log_.error("The realtime database could not " + std::string(what) + " " + path.text() + ": " +
               error);
    reply.error = std::move(error);
  }
  return reply;
}

void EmbeddedDatabase::set(const DatabasePath& path, nlohmann::json value,
                           DatabaseContinuation then) {
  std::string error;
  const bool ok = tree_.set(path, value, error);
  replies_.add(std::move(then), answer(ok, "set", path, std::move(error)));
}

void EmbeddedDatabase::read(const DatabasePath& path, DatabaseContinuation then) {
  std::string error;
  nlohmann::json value;
  const bool ok = tree_.read(path, value, error);
  DatabaseReply reply = answer(ok, "read", path, std::move(error));
  reply.value = std::move(value);
  replies_.add(std::move(then), std::move(reply));
}

void EmbeddedDatabase::remove(const DatabasePath& path, DatabaseContinuation then) {
  std::string error;
  // Removal is a set of null, through the same tree call as set(); only the word in the log
  // differs.
  const bool ok = tree_.set(path, nullptr, error);
  replies_.add(std::move(then), answer(ok, "delete", path, std::move(error)));
}

void EmbeddedDatabase::update(const DatabasePath& path, DatabaseUpdate decide,
                              DatabaseContinuation then) {
  std::string error;
  nlohmann::json value;
  // `value` is filled by the tree and passed on in the reply, so the caller sees the node's value
  // as the update reported it.
  const bool ok = tree_.update(path, decide, value, error);
  DatabaseReply reply = answer(ok, "update", path, std::move(error));
  reply.value = std::move(value);
  replies_.add(std::move(then), std::move(reply));
}

}  // namespace quillby

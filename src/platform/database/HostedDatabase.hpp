#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/database/RealtimeDatabase.hpp"
#include "platform/database/ReplyQueue.hpp"
#include "platform/net/HttpClient.hpp"

namespace quillby {

// A client of a hosted realtime database over its JSON-tree REST protocol: a node is the address
// "<address>/<keys>.json"; GET reads it with its children, PUT sets it to the JSON body, DELETE
// deletes it; the token goes as the query parameter "auth". An update reads the node with its
// ETag (request header "X-Firebase-ETag: true") and writes with "if-match: <ETag>": a node
// changed in between answers 412 with its new ETag and value, and the update decides again.
// Requests go through the HTTP client
// (its worker threads, never the frame loop), one at a time and in order, so a read after a set
// sees the set; each has a time-out. The token is never logged: log lines name the node's path.
class HostedDatabase final : public RealtimeDatabase {
 public:
  static constexpr std::chrono::milliseconds kTimeout{10000};

  HostedDatabase(HttpClient& http, std::string address, std::string token, Log& log,
                 std::chrono::milliseconds timeout = kTimeout);

  void set(const DatabasePath& path, nlohmann::json value, DatabaseContinuation then = {}) override;
  void read(const DatabasePath& path, DatabaseContinuation then) override;
  void remove(const DatabasePath& path, DatabaseContinuation then = {}) override;
  void update(const DatabasePath& path, DatabaseUpdate decide,
              DatabaseContinuation then = {}) override;
  void deliverReplies() override;
  bool busy() const override;

  // The request's address, token included: for tests; never log it.
  std::string urlOf(const DatabasePath& path) const;

 private:
  struct Request {
    HttpRequest http;
    std::string path;  // for log lines
    DatabaseContinuation then;
    DatabaseUpdate decide;  // for an update
    int writes = 0;         // an update's conditional writes so far
  };

  Request& enqueue(std::string method, const DatabasePath& path, std::string body,
                   DatabaseContinuation then);
  void sendNext();
  DatabaseReply replyTo(const Request& request, const HttpResponse& response) const;
  // The update's next step after `response`: its reply, or nothing when it has sent a write.
  std::optional<DatabaseReply> stepUpdate(Request& request, const HttpResponse& response);
  DatabaseReply failed(const Request& request, std::string error) const;

  HttpClient& http_;
  std::string address_;
  std::string token_;
  Log& log_;
  std::chrono::milliseconds timeout_;
  std::deque<Request> waiting_;
  std::optional<Request> current_;
  std::shared_ptr<HttpCall> call_;
  ReplyQueue replies_;
};

}  // namespace quillby

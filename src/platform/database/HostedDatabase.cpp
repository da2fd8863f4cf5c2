/*
 * Sends requests to a hosted realtime database over HTTP, one at a time and in the order they were
 * made. The public methods queue a request and send it at once only if none is in flight;
 * deliverReplies() has to be called repeatedly, as it checks for the answer, starts the next
 * request and hands out replies. An update is a read followed by conditional writes, and it stays
 * the current request until it is settled, so later requests wait behind it.
 */
#include "platform/database/HostedDatabase.hpp"

#include "platform/engine/Log.hpp"
#include "platform/text/UriEscape.hpp"

namespace quillby {
namespace {

// Asks the server to return the node's ETag, which an update needs to make its write conditional.
constexpr const char* kEtagRequest = "X-Firebase-ETag";
constexpr int kPreconditionFailed = 412;

}  // namespace

HostedDatabase::HostedDatabase(HttpClient& http, std::string address, std::string token, Log& log,
                               std::chrono::milliseconds timeout)
    : http_(http),
      address_(std::move(address)),
      token_(std::move(token)),
      log_(log),
      timeout_(timeout) {
  while (!address_.empty() && address_.back() == '/') address_.pop_back();
}

std::string HostedDatabase::urlOf(const DatabasePath& path) const {
  std::string url = address_ + "/";
  for (std::size_t index = 0; index < path.keys().size(); ++index) {
    if (index > 0) url += '/';
    // Escaped a second time for the URL, since the server decodes once: the name "a/b" is the key
    // "a%2Fb" and travels as "a%252Fb". The root has no keys and gives "/.json".
    url += escapeUriComponent(path.keys()[index]);
  }
  url += ".json";
  if (!token_.empty()) url += "?auth=" + escapeUriComponent(token_);
  return url;
}

void HostedDatabase::set(const DatabasePath& path, nlohmann::json value,
                         DatabaseContinuation then) {
  enqueue("PUT", path, withEscapedKeys(value).dump(), std::move(then));
  if (!current_) sendNext();
}

void HostedDatabase::read(const DatabasePath& path, DatabaseContinuation then) {
  enqueue("GET", path, {}, std::move(then));
  if (!current_) sendNext();
}

void HostedDatabase::remove(const DatabasePath& path, DatabaseContinuation then) {
  enqueue("DELETE", path, {}, std::move(then));
  if (!current_) sendNext();
}

void HostedDatabase::update(const DatabasePath& path, DatabaseUpdate decide,
                            DatabaseContinuation then) {
  Request& request = enqueue("GET", path, {}, std::move(then));
  // The request is completed in the queue before sendNext() moves it out; the reference must not
  // be used after that. A set `decide` is what marks it as an update.
  request.decide = std::move(decide);
  request.http.headers.emplace_back(kEtagRequest, "true");
  if (!current_) sendNext();
}

HostedDatabase::Request& HostedDatabase::enqueue(std::string method, const DatabasePath& path,
                                                 std::string body, DatabaseContinuation then) {
  Request request;
  request.http.method = std::move(method);
  request.http.url = urlOf(path);
  request.http.body = std::move(body);
  request.http.timeout = timeout_;
  request.http.headers = {{"Accept", "application/json"}};
  if (!request.http.body.empty())
    request.http.headers.emplace_back("Content-Type", "application/json");
  // Log lines name the node by this text, not by the URL, which can carry the token.
  request.path = path.isRoot() ? "/" : path.text();
  request.then = std::move(then);
  waiting_.push_back(std::move(request));
  return waiting_.back();
}

void HostedDatabase::sendNext() {
  // Cleared first, so with an empty queue current_ stays unset and the next public call knows to
  // send. While it is set, call_ is set too.
  current_.reset();
  call_.reset();
  if (waiting_.empty()) return;
  current_ = std::move(waiting_.front());
  waiting_.pop_front();
  call_ = http_.send(current_->http);
}

DatabaseReply HostedDatabase::failed(const Request& request, std::string error) const {
  log_.error("The realtime database could not update " + request.path + ": " + error);
  DatabaseReply reply;
  reply.error = std::move(error);
  return reply;
}

// Takes an update one answer further, and returns nothing while another write is on its way. For
// example, the read gives the node and its ETag, `decide` gives a new value, and a PUT goes out
// with writes at 1; if that is refused with 412, `decide` runs again on the node in the refusal
// and the next PUT makes it 2.
std::optional<DatabaseReply> HostedDatabase::stepUpdate(Request& request,
                                                        const HttpResponse& response) {
  const bool wrote = request.writes > 0;
  if (wrote && response.ok()) {
    DatabaseReply reply;
    reply.ok = true;
    reply.value = nlohmann::json::parse(request.http.body);
    return reply;
  }
  // The node comes with the read, and with the refusal of a write because it has changed.
  const bool nodeCame = wrote ? response.status == kPreconditionFailed : response.ok();
  if (!nodeCame) return replyTo(request, response);
  const nlohmann::json node = nlohmann::json::parse(response.body, nullptr, false);
  const std::string etag = response.header("ETag");
  if (node.is_discarded()) return failed(request, "the answer is not JSON");
  if (etag.empty()) return failed(request, "the answer has no ETag");
  const std::optional<nlohmann::json> decided = request.decide(node);
  // Declining is a success: nothing more is written, and the reply carries the node as it last
  // came.
  if (!decided) {
    DatabaseReply reply;
    reply.ok = true;
    reply.value = node;
    return reply;
  }
  // Checked after `decide`, so an update that declines after its last refused write still
  // succeeds. The first read does not count towards the limit.
  if (request.writes == kMostUpdateTries) return failed(request, "the node kept changing");
  ++request.writes;
  request.http.method = "PUT";
  request.http.body = decided->dump();
  request.http.headers = {{"Accept", "application/json"},
                          {"Content-Type", "application/json"},
                          {kEtagRequest, "true"},
                          {"if-match", etag}};
  call_ = http_.send(request.http);
  return std::nullopt;
}

DatabaseReply HostedDatabase::replyTo(const Request& request, const HttpResponse& response) const {
  DatabaseReply reply;
  // Status 0 means that no HTTP answer came, so the reason is the client's own error text.
  if (response.status == 0) {
    reply.error = "no answer: " + response.error;
  } else if (!response.ok()) {
    reply.error = "HTTP " + std::to_string(response.status);
    // Parsed without exceptions, as an error body need not be JSON; its message is added only when
    // "error" is a string.
    const auto body = nlohmann::json::parse(response.body, nullptr, false);
    if (body.is_object() && body.contains("error") && body["error"].is_string())
      reply.error += ": " + body["error"].get<std::string>();
  } else if (request.http.method == "GET") {
    reply.value = nlohmann::json::parse(response.body, nullptr, false);
    if (reply.value.is_discarded()) {
      // The parser's discarded marker is replaced by null, so it never reaches a continuation.
      reply.value = nullptr;
      reply.error = "the answer is not JSON";
    } else {
      reply.ok = true;
    }
  } else {
    reply.ok = true;
  }
  if (!reply.ok)
    log_.error("The realtime database did not " + request.http.method + " " + request.path + ": " +
               reply.error);
  return reply;
}

void HostedDatabase::deliverReplies() {
  if (current_ && call_->done()) {
    // Held as a local value because stepUpdate() may replace call_ while working from this
    // response.
    const HttpResponse response = call_->response();
    std::optional<DatabaseReply> reply =
        current_->decide ? stepUpdate(*current_, response) : replyTo(*current_, response);
    if (reply) {
      // The continuation is moved out before sendNext() discards the current request. When
      // stepUpdate() gives no reply, the request stays current with its new call.
      replies_.add(std::move(current_->then), std::move(*reply));
      sendNext();
    }
  }
  replies_.deliver();
}

bool HostedDatabase::busy() const {
  // Also true while replies are waiting to be delivered, so false means that no request is
  // outstanding.
  return current_.has_value() || !waiting_.empty() || !replies_.empty();
}

}  // namespace quillby

#include "platform/net/CurlHttpClient.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>

#include "platform/engine/Log.hpp"
#include "platform/net/LocalHttpServer.hpp"
#include "support/TempFolder.hpp"
#include "support/WaitForCall.hpp"

namespace quillby {
namespace {

using namespace std::chrono_literals;

class CurlClient : public ::testing::Test {
 protected:
  void SetUp() override {
    log.startCapture();
    server.server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
      // A missing header or parameter reads as empty, so a request without a key gets "|" and then
      // the value of q.
      response.set_content(request.get_header_value("X-Key") + "|" + request.get_param_value("q"),
                           "text/plain");
    });
    server.server.Post("/post", [](const httplib::Request& request, httplib::Response& response) {
      response.status = 201;
      response.set_content(request.method + ":" + request.body, "text/plain");
    });
    server.server.Put("/put", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.method + ":" + request.body, "text/plain");
    });
    server.server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
    });
    server.server.Get("/elsewhere", [this](const httplib::Request& request, httplib::Response&) {
      keyElsewhere = request.get_header_value("X-Key");
    });
    server.server.Get("/moved", [this](const httplib::Request&, httplib::Response& response) {
      response.set_redirect(server.url("/elsewhere"), 302);
    });
    // A body without end, sent in chunks, and one that declares a length past any limit.
    server.server.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
      // The provider never marks the body as done, so it goes on until a write fails because the
      // client has hung up.
      response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        static const std::string chunk(64 * 1024, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server.server.Get("/declared", [](const httplib::Request&, httplib::Response& response) {
      // Declares 8 GiB (2 to the power 33) but sends it 64 KiB at a time, so nothing of that size
      // is held in memory. The shift is done on a `std::size_t` because it would overflow an
      // `int`.
      response.set_content_provider(std::size_t{1} << 33, "text/plain",
                                    [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      static const std::string chunk(64 * 1024, 'x');
                                      return sink.write(chunk.data(), chunk.size());
                                    });
    });
    server.server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
      // Longer than the 200 ms time-out and the 1200 ms bound of the test that checks for a late
      // answer.
      std::this_thread::sleep_for(1500ms);
      response.set_content("late", "text/plain");
    });
    server.server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
      // Tells the test that its request has reached the server. The loop then waits up to 2000 *
      // 10 ms = 20 s, or until `release` is set.
      stalled = true;
      for (int i = 0; i < 2000 && !release; ++i) std::this_thread::sleep_for(10ms);
      response.set_content("too late", "text/plain");
    });
    server.start();
  }
  // Frees a handler still waiting in "/stall", so that stopping the server in its destructor does
  // not have to sit out the rest of the 20 s.
  void TearDown() override { release = true; }

  // Both flags are shared between the server's threads and the test's, hence atomic. They are
  // declared before `server` so that they outlive it: its destructor joins the thread whose
  // handlers use them.
  std::atomic<bool> stalled{false};
  std::atomic<bool> release{false};
  LocalHttpServer server;
  Log log;
  // Differs from the empty string that a request without the header would store, so a redirect
  // followed without the key is noticed too.
  std::string keyElsewhere = "never asked";
};

TEST_F(CurlClient, SendsMethodsHeadersAndBodies) {
  CurlHttpClient client(log);
  HttpRequest get{.url = server.url("/echo?q=a%20b")};
  get.headers = {{"X-Key", "secret-123"}};
  const auto echoed = waitForCall(client.send(get));
  EXPECT_EQ(echoed.status, 200);
  EXPECT_EQ(echoed.body, "secret-123|a b");

  const auto posted = waitForCall(
      client.send({.method = "POST", .url = server.url("/post"), .body = R"({"x":1})"}));
  EXPECT_EQ(posted.status, 201);
  EXPECT_EQ(posted.body, R"(POST:{"x":1})");
  EXPECT_EQ(
      waitForCall(client.send({.method = "PUT", .url = server.url("/put"), .body = "v"})).body,
      "PUT:v");
  // The server answers HEAD through the GET route of the same path, so the status is that of
  // "/echo" while the body stays empty.
  const auto head = waitForCall(client.send({.method = "HEAD", .url = server.url("/echo")}));
  EXPECT_EQ(head.status, 200);
  EXPECT_TRUE(head.body.empty());
  EXPECT_EQ(waitForCall(client.send({.url = server.url("/missing")})).status, 404);
}

// A key sent to one address never travels on to the address a redirect names.
TEST_F(CurlClient, RedirectsAreAnsweredNotFollowed) {
  CurlHttpClient client(log);
  HttpRequest request{.url = server.url("/moved")};
  request.headers = {{"X-Key", "secret-123"}};
  const auto answer = waitForCall(client.send(request));
  EXPECT_EQ(answer.status, 302);
  EXPECT_FALSE(answer.ok());
  EXPECT_EQ(requestFailureOf(answer), RequestFailure::Refused);
  EXPECT_EQ(keyElsewhere, "never asked");
}

TEST_F(CurlClient, AnAnswerPastItsSizeLimitEndsTheRequest) {
  CurlHttpClient client(log);
  for (const char* path : {"/endless", "/declared"}) {
    SCOPED_TRACE(path);
    // "/endless" gives no length, so it can be caught only by counting what arrives; "/declared"
    // names its length before the body. The error text checked below tells the size limit from a
    // time-out, which also gives status 0.
    const auto answer = waitForCall(client.send({.url = server.url(path), .timeout = 20s}));
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.body.empty());
    EXPECT_NE(answer.error.find("larger than"), std::string::npos) << answer.error;
  }
  // A limit of the request's own, which holds for the body as decoded, however it travelled.
  const auto decoded = waitForCall(
      client.send({.url = server.url("/echo?q=" + std::string(100, 'a')), .maxBodyBytes = 60}));
  // The body would be "|" and 100 letters, 101 bytes against a limit of 60.
  EXPECT_EQ(decoded.status, 0);
  const auto small =
      waitForCall(client.send({.url = server.url("/echo?q=ok"), .maxBodyBytes = 60}));
  EXPECT_EQ(small.body, "|ok") << small.error;
}

TEST_F(CurlClient, TimeOutsAndRefusalsAnswerWithoutStatusAndLogNoSecrets) {
  CurlHttpClient client(log);
  HttpRequest slow{.url = server.url("/slow?key=secret-in-query"), .timeout = 200ms};
  slow.headers = {{"X-Key", "secret-header"}};
  const auto started = std::chrono::steady_clock::now();
  const auto late = waitForCall(client.send(slow));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1200ms);
  EXPECT_EQ(late.status, 0);
  EXPECT_FALSE(late.error.empty());
  EXPECT_EQ(requestFailureOf(late), RequestFailure::TooSlow);

  server.stop();
  // A name and password in the address are no more logged than the query.
  const std::string withLogin = "http://user:secret-password@" + server.url("/echo").substr(7);
  const auto refused = waitForCall(client.send({.url = withLogin}));
  EXPECT_EQ(refused.status, 0);
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(requestFailureOf(refused), RequestFailure::NoAnswer);

  for (const auto& line : log.captured(LogLevel::Error)) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  }
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "/slow"));
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, server.url("/echo")));
}

// Where curl cannot be loaded the client works as an offline one: every request is answered with
// no status, and the reason is logged once.
TEST_F(CurlClient, WithoutItsLibraryEveryRequestIsAnsweredAsOffline) {
  const std::string missing = "libquillby-not-installed.so.4";
  CurlHttpClient client(log, 2, missing);
  for (int i = 0; i < 2; ++i) {
    const auto answer = waitForCall(client.send({.url = server.url("/echo")}));
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(requestFailureOf(answer), RequestFailure::NoAnswer);
  }
  int reasons = 0;
  for (const auto& line : log.captured(LogLevel::Error))
    reasons += line.find(missing + " could not be opened") != std::string::npos ? 1 : 0;
  EXPECT_EQ(reasons, 1) << "the reason is logged once, not with every request";
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, server.url("/echo")));
}

TEST_F(CurlClient, DownloadsToAFileAndLeavesNothingOnFailure) {
  TempFolder folder;
  CurlHttpClient client(log);
  HttpRequest download{.url = server.url("/echo?q=file")};
  download.downloadTo = folder / "sub" / "answer.txt";
  const auto saved = waitForCall(client.send(download));
  EXPECT_TRUE(saved.ok());
  std::ifstream in(folder / "sub" / "answer.txt");
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "|file");

  // A file whose name is as long as the file system allows lands like any other.
  download.downloadTo = folder / (std::string(251, 'n') + ".txt");
  EXPECT_TRUE(waitForCall(client.send(download)).ok());
  EXPECT_TRUE(std::filesystem::is_regular_file(*download.downloadTo));

  HttpRequest missing{.url = server.url("/missing")};
  missing.downloadTo = folder / "missing.txt";
  EXPECT_EQ(waitForCall(client.send(missing)).status, 404);
  EXPECT_FALSE(std::filesystem::exists(folder / "missing.txt"));
}

TEST_F(CurlClient, ClosingAnswersQueuedRequests) {
  // Kept outside the block so that the calls outlive the client and can be read once its
  // destructor has run.
  std::vector<std::shared_ptr<HttpCall>> calls;
  {
    CurlHttpClient client(log, 1);
    for (int i = 0; i < 3; ++i)
      calls.push_back(client.send({.url = server.url("/slow"), .timeout = 3000ms}));
  }
  // Only that each call has ended is checked, not how: a caller waiting on one must never be left
  // hanging.
  for (const auto& call : calls) EXPECT_TRUE(call->done());
}

// Quitting with a request on its way ends it at once instead of waiting for its time-out.
TEST_F(CurlClient, ClosingCancelsTheRequestInFlight) {
  std::shared_ptr<HttpCall> call;
  auto closed = std::chrono::steady_clock::now();
  {
    CurlHttpClient client(log, 1);
    // The loop after this waits until the handler is running, so the request is truly in flight
    // and not merely queued when the client closes.
    call = client.send({.url = server.url("/stall"), .timeout = 20000ms});
    while (!stalled) std::this_thread::sleep_for(1ms);
    // Taken as the last step before the client's destructor, so `waited` covers the closing alone.
    closed = std::chrono::steady_clock::now();
  }
  const auto waited = std::chrono::steady_clock::now() - closed;
  ASSERT_TRUE(call->done());
  EXPECT_EQ(call->response().status, 0);
  EXPECT_EQ(call->response().error, "cancelled");
  // Half the 20 s of the time-out, which leaves room for a slow machine and still tells a cancel
  // from a wait.
  EXPECT_LT(waited, 10s) << "closing waited for the request's time-out";
  EXPECT_FALSE(log.capturedContains(LogLevel::Error, "/stall")) << "a cancel is no failure";
}

}  // namespace
}  // namespace quillby

#include "platform/database/HostedDatabase.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/database/DatabaseTestSupport.hpp"
#include "platform/database/LocalJsonTreeServer.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/CurlHttpClient.hpp"

namespace quillby {
namespace {

using nlohmann::json;

// Searches the captured lines of both levels, so one false answer rules the text out of Info and
// Error alike.
bool logHolds(const Log& log, std::string_view text) {
  return log.capturedContains(LogLevel::Info, text) || log.capturedContains(LogLevel::Error, text);
}

TEST(HostedDatabase, TheTokenGoesEscapedInTheQueryAndNeverIntoTheLog) {
  // Sent unescaped, this token would be cut at its "&": the server would read "auth" as "t" and
  // answer 401.
  const std::string token = "t&k=1 s/+";
  LocalJsonTreeServer server(token);
  Log log;
  log.startCapture();
  CurlHttpClient http(log);
  // The added "/" checks the joining of address and path: the target seen below still starts with
  // a single slash.
  HostedDatabase database(http, server.address() + "/", token, log);

  DatabaseReply reply;
  database.set(DatabasePath("DailySpellingChallenge") / 2 / 150 / "Mia AU",
               {{"correct", 10}, {"time", 73}}, [&](const DatabaseReply& got) { reply = got; });
  settle(database);
  EXPECT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(server.tree(),
            (json{{"DailySpellingChallenge",
                   {{"2", {{"150", {{"Mia AU", {{"correct", 10}, {"time", 73}}}}}}}}}}));
  ASSERT_EQ(server.seen().size(), 1u);
  EXPECT_EQ(server.seen()[0].method, "PUT");
  EXPECT_EQ(server.seen()[0].target,
            "/DailySpellingChallenge/2/150/Mia%20AU.json?auth=t%26k%3D1%20s%2F%2B");

  // A refused token: the failure is reported and logged, the token is not.
  HostedDatabase wrong(http, server.address(), "wrong-token-123", log);
  // The reply still holds the successful set, so the failure checked below can only come from this
  // read.
  wrong.read(DatabasePath("BestSpellingChallenge"), [&](const DatabaseReply& got) { reply = got; });
  settle(wrong);
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "HTTP 401: Permission denied");
  EXPECT_TRUE(logHolds(log, "BestSpellingChallenge"));
  EXPECT_FALSE(logHolds(log, "wrong-token-123"));
  // Both databases write to the same log, so these two lines cover the first one's token, raw and
  // escaped.
  EXPECT_FALSE(logHolds(log, "t&k=1"));
  EXPECT_FALSE(logHolds(log, "t%26k"));
}

// The write of an update whose node another device changed after the read is refused; the
// update decides again on the other device's value, and gives up after a few refusals.
TEST(HostedDatabase, AnUpdateDecidesAgainWhenTheNodeChangedAndGivesUpAfterAFewRefusals) {
  LocalJsonTreeServer server;
  Log log;
  log.startCapture();
  CurlHttpClient http(log);
  HostedDatabase first(http, server.address(), "", log);
  HostedDatabase second(http, server.address(), "", log);
  const DatabasePath counter = DatabasePath("BestSpellingChallenge") / 1;
  std::vector<json> seen;
  // Records each node it is asked about, so the list shows how often the update decided and on
  // what. A node that is no number counts as missing and becomes 1.
  const auto addOne = [&](const json& node) -> std::optional<json> {
    seen.push_back(node);
    return json(node.is_number() ? node.get<int>() + 1 : 1);
  };
  const auto gets = [&] {
    int count = 0;
    for (const auto& request : server.seen()) count += request.method == "GET" ? 1 : 0;
    return count;
  };

  server.setTree({{"BestSpellingChallenge", {{"1", 10}}}});
  DatabaseReply reply;
  first.update(counter, addOne, [&](const DatabaseReply& got) { reply = got; });
  // The server records a request and forms its answer under one lock, which seen() takes too. Once
  // the GET is counted, its answer of 10 is fixed and the other device's write cannot slip in
  // before it.
  for (int wait = 0; wait < 5000 && gets() == 0; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(gets(), 1) << "the first device has read 10";
  second.set(counter, 20);  // the second device writes before the first one's write
  settle(second);
  settle(first);
  EXPECT_TRUE(reply.ok) << reply.error;
  // The write of 11 carried the ETag of 10 and met 20, so it got a 412; the second decision made
  // 21 from 20.
  EXPECT_EQ(seen, (std::vector<json>{10, 20}));
  EXPECT_EQ(reply.value, json(21));
  EXPECT_EQ(server.tree()["BestSpellingChallenge"]["1"], json(21));

  seen.clear();
  // Far more refusals than the update has tries, so it must stop by itself.
  server.refuseWrites = 1000;
  first.update(counter, addOne, [&](const DatabaseReply& got) { reply = got; });
  settle(first);
  server.refuseWrites = 0;
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(seen.size(), std::size_t{RealtimeDatabase::kMostUpdateTries} + 1);
  EXPECT_EQ(server.tree()["BestSpellingChallenge"]["1"], json(21));
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "BestSpellingChallenge/1"));
}

TEST(HostedDatabase, NoAnswerInTimeOrNoServerIsAFailedReplyAndTheNextRequestsStillGo) {
  LocalJsonTreeServer server;
  Log log;
  log.startCapture();
  CurlHttpClient http(log);
  HostedDatabase database(http, server.address(), "", log, std::chrono::milliseconds(150));

  server.delayMs = 600;
  std::vector<DatabaseReply> replies;
  const auto keep = [&](const DatabaseReply& got) { replies.push_back(got); };
  database.read(DatabasePath("DailySpellingChallenge"), keep);
  // Settled before the delay is cleared: the server reads the delay when it handles the request,
  // and clearing it at once could let the answer come within the 150 ms.
  settle(database);
  server.delayMs = 0;
  database.set(DatabasePath("DailySpellingChallenge") / 1, 5, keep);
  database.read(DatabasePath("DailySpellingChallenge") / 1, keep);
  settle(database);
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_FALSE(replies[0].ok);
  EXPECT_NE(replies[0].error.find("no answer"), std::string::npos) << replies[0].error;
  EXPECT_TRUE(replies[2].ok);
  // The 5 also shows that the set sent just before, after the time-out, reached the tree.
  EXPECT_EQ(replies[2].value, json(5));

  // Nothing listens on port 1.
  HostedDatabase gone(http, "http://127.0.0.1:1", "", log, std::chrono::milliseconds(500));
  gone.remove(DatabasePath("x"), keep);
  settle(gone);
  ASSERT_EQ(replies.size(), 4u);
  EXPECT_FALSE(replies[3].ok);
}

}  // namespace
}  // namespace quillby

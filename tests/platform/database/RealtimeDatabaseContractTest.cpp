// The behaviour both realtime databases share: the embedded store and the hosted client (against
// a local server that keeps the tree in memory).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/database/DatabaseTestSupport.hpp"
#include "platform/database/EmbeddedDatabase.hpp"
#include "platform/database/HostedDatabase.hpp"
#include "platform/database/LocalJsonTreeServer.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

using nlohmann::json;

// What a database under test needs around it.
struct Surroundings {
  // Members are destroyed from the last to the first, so the client goes before the log it was
  // given, and the folder goes last of all. Keep that order when adding one.
  TempFolder folder;
  Log log;
  std::unique_ptr<LocalJsonTreeServer> server;
  std::unique_ptr<CurlHttpClient> http;
};

// The function puts whatever its database leans on into the Surroundings and returns the database
// alone, which therefore must not outlive them.
struct DatabaseMaker {
  const char* name;
  std::function<std::unique_ptr<RealtimeDatabase>(Surroundings&)> make;
};

// Every TEST_P below runs once for each entry, so an entry added here is held to the whole
// contract.
const DatabaseMaker kMakers[] = {
    {"Embedded",
     [](Surroundings& around) -> std::unique_ptr<RealtimeDatabase> {
       // Needs only the folder and the log; the server and the client stay null for this one.
       return std::make_unique<EmbeddedDatabase>(around.folder / "tree.sqlite", around.log);
     }},
    {"Hosted",
     [](Surroundings& around) -> std::unique_ptr<RealtimeDatabase> {
       // The server's token and the one given to the database must be the same, else every request
       // is answered 401.
       around.server = std::make_unique<LocalJsonTreeServer>("s3cret");
       around.http = std::make_unique<CurlHttpClient>(around.log);
       return std::make_unique<HostedDatabase>(*around.http, around.server->address(), "s3cret",
                                               around.log);
     }},
};

// GoogleTest finds this by its name and argument type; without it a failing test would show the
// parameter as raw bytes.
void PrintTo(const DatabaseMaker& maker, std::ostream* out) {
  *out << maker.name;
}

// GoogleTest builds a new fixture for each test, so each starts with its own surroundings and an
// empty tree, and no test depends on what another wrote.
class RealtimeDatabaseContract : public testing::TestWithParam<DatabaseMaker> {
 protected:
  // The maker fills in "around" while "database" is being initialised, which works only because
  // "around" is declared first.
  RealtimeDatabaseContract() : database(GetParam().make(around)) {}
  // Ends the database while the folder, log, server and client it was built from still stand.
  ~RealtimeDatabaseContract() override { database.reset(); }

  // The continuation writes to a local variable, so settle() has to run it before this returns. As
  // "ok" starts false, a set that is never answered fails the test just as a refused one does.
  void setNow(const DatabasePath& path, json value) {
    bool ok = false;
    database->set(path, std::move(value), [&](const DatabaseReply& reply) { ok = reply.ok; });
    settle(*database);
    EXPECT_TRUE(ok) << "set " << path.text();
  }
  // A failed read is reported here, so a null returned without a test failure means that the node
  // is missing.
  json readValue(const DatabasePath& path) {
    const DatabaseReply reply = readNow(*database, path);
    EXPECT_TRUE(reply.ok) << reply.error;
    return reply.value;
  }

  Surroundings around;
  std::unique_ptr<RealtimeDatabase> database;
};

const DatabasePath kDay = DatabasePath("DailySpellingChallenge") / 2 / 150;

TEST_P(RealtimeDatabaseContract, ANodeReadsBackWithItsChildrenAndAMissingOneIsNull) {
  setNow(kDay / "Mia AU", {{"correct", 10}, {"time", 73}});
  setNow(kDay / "Leo US", {{"correct", 7}, {"time", 120}});
  EXPECT_EQ(readValue(kDay / "Mia AU"), (json{{"correct", 10}, {"time", 73}}));
  EXPECT_EQ(readValue(kDay), (json{{"Leo US", {{"correct", 7}, {"time", 120}}},
                                   {"Mia AU", {{"correct", 10}, {"time", 73}}}}));
  EXPECT_EQ(readValue(kDay / "Mia AU" / "time"), json(73));
  // Two ways to be missing: here the parent exists and only the last key does not, below no part
  // of the path was ever written.
  EXPECT_TRUE(readValue(kDay / "Kim GB").is_null());
  EXPECT_TRUE(readValue(DatabasePath("BestSpellingChallenge") / 31 / 2).is_null());

  const DatabasePath record = DatabasePath("BestSpellingChallenge") / 31 / 2;
  setNow(record, "010073Mia AU");
  // The leading zero and the digits must survive, so the record has to come back as text and not
  // as a number.
  EXPECT_EQ(readValue(record), json("010073Mia AU"));
}

TEST_P(RealtimeDatabaseContract, ASetReplacesTheWholeNodeAndDeletesTakeSubtrees) {
  // "extra" is left out of the second set: were sets merged into the node, it would still be there
  // afterwards.
  setNow(kDay / "Mia AU", {{"correct", 10}, {"time", 73}, {"extra", "old"}});
  setNow(kDay / "Mia AU", {{"correct", 9}, {"time", 60}});
  EXPECT_EQ(readValue(kDay / "Mia AU"), (json{{"correct", 9}, {"time", 60}}));

  // A value under a leaf replaces the leaf; a value over a subtree replaces the subtree.
  setNow(kDay / "Mia AU" / "time" / "seconds", 5);
  EXPECT_EQ(readValue(kDay / "Mia AU"), (json{{"correct", 9}, {"time", {{"seconds", 5}}}}));
  setNow(kDay / "Mia AU", 3);
  EXPECT_EQ(readValue(kDay / "Mia AU"), json(3));

  setNow(kDay / "Leo US", {{"correct", 1}, {"time", 2}});
  bool removed = false;
  database->remove(kDay / "Mia AU", [&](const DatabaseReply& reply) { removed = reply.ok; });
  settle(*database);
  EXPECT_TRUE(removed);
  // The sibling written just before the remove is still there, so only the named subtree went.
  EXPECT_EQ(readValue(kDay), (json{{"Leo US", {{"correct", 1}, {"time", 2}}}}));

  // Setting null deletes too; the day left without players is gone, its level with it.
  setNow(kDay / "Leo US", nullptr);
  EXPECT_TRUE(readValue(kDay).is_null());
  EXPECT_TRUE(readValue(DatabasePath("DailySpellingChallenge")).is_null());
}

TEST_P(RealtimeDatabaseContract, KeysFromTypedTextStayOneKeyAndReadBackAsTyped) {
  // These hold characters that the tree server refuses in keys, a slash that would split the path,
  // and percent signs. "%2F" shows that the escape sign is itself escaped: otherwise it would read
  // back as "/".
  const std::string names[] = {"Mia.AU",    "a/b",          "#1 $ [x]", "100%",
                               "tab\there", "Zoë Ångström", "..",       "%2F"};
  // A real node "b" under "a", with other numbers than the names get, so that a typed "a/b"
  // landing in it would show.
  setNow(kDay / "a" / "b", {{"correct", 1}, {"time", 1}});
  for (const auto& name : names) setNow(kDay / name, {{"correct", 2}, {"time", 3}});

  const json day = readValue(kDay);
  ASSERT_TRUE(day.is_object());
  std::vector<std::string> shown;
  for (const auto& [key, player] : day.items()) {
    // Keys inside a value that was read come back in their stored, escaped form, so they are
    // unescaped before being compared with the typed names.
    shown.push_back(unescapeKey(key));
    if (key != "a") EXPECT_EQ(player, (json{{"correct", 2}, {"time", 3}})) << key;
  }
  for (const auto& name : names)
    EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << name;
  // Eight names and the node "a" make nine children; a name split at its slash, or two names
  // falling on one key, would change the count.
  EXPECT_EQ(shown.size(), std::size(names) + 1);
  // "a/b" did not land in the node "a" / "b".
  EXPECT_EQ(readValue(kDay / "a" / "b"), (json{{"correct", 1}, {"time", 1}}));
}

TEST_P(RealtimeDatabaseContract, ContinuationsRunOnALaterDeliveryInRequestOrder) {
  std::vector<std::string> order;
  database->set(kDay / "Mia AU", {{"correct", 4}, {"time", 9}},
                [&](const DatabaseReply&) { order.push_back("set"); });
  database->read(kDay / "Mia AU", [&](const DatabaseReply& reply) {
    order.push_back("read " + reply.value.dump());
    // Requested from inside a continuation: the database must accept this while delivering, and
    // stay busy until it too is answered, or settle() would stop before "removed".
    database->remove(kDay / "Mia AU", [&](const DatabaseReply&) { order.push_back("removed"); });
  });
  EXPECT_TRUE(order.empty()) << "no continuation runs inside the request";
  EXPECT_TRUE(database->busy());
  settle(*database);
  // The JSON library keeps object keys sorted and dumps without spaces, so the text is the same
  // for both databases.
  EXPECT_EQ(order, (std::vector<std::string>{"set", R"(read {"correct":4,"time":9})", "removed"}));
  EXPECT_TRUE(readValue(kDay).is_null());
}

TEST_P(RealtimeDatabaseContract, AnUpdateWritesWhatItDecidesFromTheNodeAsStored) {
  const DatabasePath week = DatabasePath("BestSpellingChallenge") / 31;
  std::vector<json> seen;
  // Compares records as text. A missing "2" counts as "", which is below "010073", so the record
  // is written; "011400Leo US" is above it at the third character, so the update declines.
  // Declining is nullopt, while a JSON null is a value to write and deletes the node.
  const auto keepBetter = [&](const json& node) -> std::optional<json> {
    seen.push_back(node);
    if (node.is_object() && node.value("2", "") >= "010073") return std::nullopt;
    json next = node.is_object() ? node : json::object();
    next["2"] = "010073Mia AU";
    next[escapeKey("Mia.Jo")] = 1;  // a key from typed text, escaped by the caller
    return next;
  };
  DatabaseReply reply;
  const auto keep = [&](const DatabaseReply& got) { reply = got; };

  database->update(week, keepBetter, keep);
  settle(*database);
  EXPECT_TRUE(reply.ok) << reply.error;
  const json written = {{"2", "010073Mia AU"}, {"Mia%2EJo", 1}};
  EXPECT_EQ(reply.value, written);
  EXPECT_EQ(readValue(week), written);
  // With no other writer, one decision is enough; a second entry would mean that the update had
  // been tried again.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].is_null()) << "a missing node is null";

  // Declining leaves the node; the reply holds it as it is, with its keys as stored.
  setNow(week / "2", "011400Leo US");
  database->update(week, keepBetter, keep);
  settle(*database);
  EXPECT_TRUE(reply.ok) << reply.error;
  const json kept = {{"2", "011400Leo US"}, {"Mia%2EJo", 1}};
  EXPECT_EQ(reply.value, kept);
  // The deciding function too is given the keys as stored: "Mia%2EJo", not "Mia.Jo".
  EXPECT_EQ(seen.back(), kept);
  EXPECT_EQ(readValue(week), kept);

  // Deciding null deletes the node.
  database->update(
      week, [](const json&) -> std::optional<json> { return json(nullptr); }, keep);
  settle(*database);
  EXPECT_TRUE(reply.ok) << reply.error;
  EXPECT_TRUE(readValue(week).is_null());
}

// The entry's name becomes the end of the test's name, so names in kMakers must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Each, RealtimeDatabaseContract, testing::ValuesIn(kMakers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillby

/*
 * Checks the requests sent to two dictionaries and a text completion service, and how their
 * answers are read. All three sources point at one local fake, which records the path, key, host
 * and body of each request. A request method returns a call, waitForCall turns it into a response,
 * and the matching reader extracts the text or gives nullopt. Malformed answers skip the network:
 * the readers are handed responses built by hand.
 */
#include "platform/definitions/DefinitionServices.hpp"

#include <gtest/gtest.h>

#include "platform/device/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "spelling/FakeDefinitionServices.hpp"
#include "support/WaitForCall.hpp"

namespace quillby {
namespace {

class DefinitionServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.startCapture();
    // Each source name is the prefix of its settings. All keys end in "-secret", so a single
    // search of the log finds any of them.
    for (const char* source : {"englishDictionary", "frenchDictionary", "completion"}) {
      settings.set(std::string(source) + "Host", fake.address());
      settings.set(std::string(source) + "Key", std::string(source) + "-secret");
    }
  }
  // The lookup function finds nothing, so the surroundings of the test run cannot supply values
  // through it.
  Settings settings{{}, [](const std::string&) { return std::nullopt; }};
  Log log;
  FakeDefinitionServices fake;
  CurlHttpClient http{log};
};

TEST_F(DefinitionServicesTest, TheEnglishDictionaryIsAskedForTheWordInLowerCaseWithItsHeaders) {
  const DefinitionServices web(http, log, settings);
  EXPECT_EQ(web.englishDefinitionOf(waitForCall(web.requestEnglish("Cat"))),
            "a small animal with soft fur");
  // Checked before the second request below, which would add another entry.
  ASSERT_EQ(fake.seen().size(), 1u);
  const auto seen = fake.seen()[0];
  EXPECT_EQ(seen.path, "/language/v1/entries/en/cat");
  EXPECT_EQ(seen.key, "englishDictionary-secret");
  EXPECT_EQ(seen.host, hostOfAddress(fake.address()));
  // A word the service does not know answers 404: no definition.
  EXPECT_EQ(web.englishDefinitionOf(waitForCall(web.requestEnglish("zzz"))), std::nullopt);
}

TEST_F(DefinitionServicesTest, AWordInTheAddressIsOneEscapedLowerCasePathSegment) {
  const DefinitionServices web(http, log, settings);
  // Sent raw, the slashes and dots would climb to another path, "?" would start a query and "#"
  // would cut the rest off. The capital "É" is lowered before it is encoded as %C3%A9.
  waitForCall(web.requestFrench("Élan/../x?y#z w"));
  ASSERT_EQ(fake.seen().size(), 1u);
  EXPECT_EQ(fake.seen()[0].path, "/mot/%C3%A9lan%2F..%2Fx%3Fy%23z%20w/definitions");
}

TEST_F(DefinitionServicesTest, TheFrenchAnswerGivesItsDefinitionAnEmptyOneOrNone) {
  const DefinitionServices web(http, log, settings);
  EXPECT_EQ(web.frenchDefinitionOf(waitForCall(web.requestFrench("chat"))),
            "petit animal à poils doux");
  // An empty definition is an answer and stays distinct from nullopt, which means there was none.
  EXPECT_EQ(web.frenchDefinitionOf(waitForCall(web.requestFrench("vide"))), "");
  EXPECT_EQ(web.frenchDefinitionOf(waitForCall(web.requestFrench("rien"))), std::nullopt);
  EXPECT_EQ(fake.seen()[0].key, "frenchDictionary-secret");
}

TEST_F(DefinitionServicesTest, TheCompletionRequestAsksForFourChoicesAndTheFirstIsSpoken) {
  // An empty model setting still yields a request with a model name, the one expected below.
  settings.set("completionModel", "");
  const DefinitionServices web(http, log, settings);
  // The blank lines at the start of the answer are kept; the reader does not trim.
  EXPECT_EQ(web.completionOf(waitForCall(web.requestCompletion("Erkläre das Wort Hund"))),
            "\n\nein kleines Tier");
  ASSERT_EQ(fake.seen().size(), 1u);
  const auto body = nlohmann::json::parse(fake.seen()[0].body);
  EXPECT_EQ(body["prompt"], "Erkläre das Wort Hund");
  EXPECT_EQ(body["model"], "gpt-3.5-turbo-instruct");
  EXPECT_EQ(body["n"], 4);
  EXPECT_EQ(body["temperature"], 1);
  EXPECT_EQ(body["max_tokens"], 400);
  EXPECT_EQ(body["stream"], false);
  EXPECT_EQ(fake.seen()[0].key, "completion-secret");
}

TEST_F(DefinitionServicesTest, ASourceWithoutKeyOrHostSendsNothingAndNoKeyIsLogged) {
  // Must come before the services are built and used: one source loses its key, another its host,
  // and either loss alone gives a null call.
  settings.set("completionKey", "");
  settings.set("englishDictionaryHost", "");
  const DefinitionServices web(http, log, settings);
  EXPECT_EQ(web.requestCompletion("x"), nullptr);
  EXPECT_EQ(web.requestEnglish("cat"), nullptr);
  EXPECT_TRUE(fake.seen().empty());
  // The French source is still set up, so a request does go out with a key. Together with the
  // failed answer on the next line it gives the log a chance to leak one.
  waitForCall(web.requestFrench("rien"));
  web.frenchDefinitionOf(HttpResponse{500, {}, {}});
  for (const LogLevel level : {LogLevel::Info, LogLevel::Error})
    EXPECT_FALSE(log.capturedContains(level, "secret"));
}

TEST_F(DefinitionServicesTest, MalformedAnswersGiveNoDefinition) {
  const DefinitionServices web(http, log, settings);
  // Each body fails one step further in: not JSON, no entries, an empty list, an entry without
  // lexemes, and a definition that is a number.
  for (const char* body : {"not json", "{}", R"({"entries": []})", R"({"entries": [{}]})",
                           R"({"entries": [{"lexemes": [{"senses": [{"definition": 3}]}]}]})"})
    EXPECT_EQ(web.englishDefinitionOf(HttpResponse{200, body, {}}), std::nullopt) << body;
  for (const char* body : {"not json", "{}", "[]", "[3]", R"([{"definition": 3}])"})
    EXPECT_EQ(web.frenchDefinitionOf(HttpResponse{200, body, {}}), std::nullopt) << body;
  for (const char* body : {"not json", R"({"choices": []})", R"({"choices": [{"text": 1}]})"})
    EXPECT_EQ(web.completionOf(HttpResponse{200, body, {}}), std::nullopt) << body;
}

TEST(DefinitionAddress, TheHostHeaderNamesTheHostOfTheAddress) {
  // The scheme and path are dropped but the port stays, as a Host header needs it.
  EXPECT_EQ(hostOfAddress("https://dict.example:8443/base"), "dict.example:8443");
  EXPECT_EQ(hostOfAddress("dict.example"), "dict.example");
}

}  // namespace
}  // namespace quillby

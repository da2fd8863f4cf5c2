/*
 * Checks where the definition spoken for a spelling word comes from, first as a plain decision on
 * a table of entries, then through the definition button on the screen. The fixture points the
 * voice and the three web sources at local fakes, saves a cloud voice and starts a typed test on a
 * single word. A tap on the button then shows up twice: as a request the web fake has seen and as
 * a text the voice fake was asked to say.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "spelling/Definitions.hpp"
#include "spelling/FakeDefinitionServices.hpp"
#include "spelling/FakeVoiceService.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

TEST(DefinitionSourceTest, TheListedEntryDecidesElseTheLanguageChoosesTheWebSource) {
  using Kind = DefinitionSource::Kind;
  // The second cat entry must never win, and dog and owl are the two ways to be listed without a
  // definition: an empty text and no text at all.
  const WordEntries definitions{{"cat", "a small animal", "The cat sat."},
                                {"dog", "", "The dog ran."},
                                {"cat", "a second entry"},
                                {"owl"}};
  struct Case {
    std::string word, language;
    Kind kind;
    std::string text;
  };
  const Case cases[] = {
      {"cat", "Swedish", Kind::Listed, "a small animal"},  // the first entry of the word
      {"dog", "English", Kind::Nothing, ""},  // listed without a definition: no web source
      {"owl", "French", Kind::Nothing, ""},   // an entry without a definition field
      {"Cat", "English", Kind::EnglishDictionary, ""},  // case counts
      {"chat", "French", Kind::FrenchDictionary, ""},
      {"Hund", "German", Kind::Completion, ""},
      {"perro", "Spanish", Kind::Completion, ""},
      {"katt", "Swedish", Kind::Completion, ""},
  };
  for (const Case& c : cases) {
    const DefinitionSource source = definitionSource(definitions, c.word, c.language);
    EXPECT_EQ(source.kind, c.kind) << c.word;
    EXPECT_EQ(source.text, c.text) << c.word;
  }
  // An empty table gives Nothing even for an English word, while a filled table that lacks the
  // word, as for "Cat" above, sends it to the dictionary.
  EXPECT_EQ(definitionSource({}, "cat", "English").kind, Kind::Nothing);
}

// The definition button on the spelling test, with the cloud voice and the web sources faked on
// local ports: what the child hears is what the voice service is asked to say.
class SpellingTestDefinitions : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings& settings = *screen.engine().services().settings;
    settings.set("ttsKey", voice.key());
    settings.set("ttsHost", voice.host());
    settings.set("cloudVoicePatienceSeconds", "60");
    screen.settings().set("reachabilityUrl", voice.host());
    // One address serves all three sources, so the path of a request is what tells which source
    // was asked.
    for (const char* source : {"englishDictionary", "frenchDictionary", "completion"}) {
      settings.set(std::string(source) + "Host", web.address());
      settings.set(std::string(source) + "Key", "k");
    }
    screen.prefs().setString("currentVoice", "en-US-Wavenet-G");
    screen.prefs().setString("currentLanguage", "en-US");
    screen.useHttp(http);
  }
  bool waitFor(const std::function<bool()>& done) { return screen.framesUntil(done); }
  // Looked up on each call because every load builds a new scene; it needs the spellingTest scene
  // to be the current one.
  spellingTest& test() {
    return *static_cast<spellingTest*>(screen.engine().scene()->behaviourOfType("spellingTest"));
  }
  // A typed test on a one-word level in `language`, started, with the cloud voice loaded.
  void startTestOn(const std::string& word, const std::string& language) {
    screen.restart("login");
    ASSERT_TRUE(waitFor([&] { return screen.reachability().answered(); }));
    login::selectedChild = "Maya";
    login::localeVal = "en_US";
    login::languageSet = language;
    // The table stays filled for every word under test, since with an empty one no web source
    // would be chosen.
    login::definitionWords = {{"sun", "the star we go round", "The sun is hot."}, {"moon", ""}};
    choice::testSelected = "provided";
    spellingLists::currentProvidedSpellingList = {{word, "A sentence."}};
    spellingLists::currentCorrectProvidedWordsString = "correctProvidedWordsGrade1";
    screen.load("spellingTest");
    ASSERT_TRUE(waitFor([&] { return test().voiceLoaded; }));
    // The fake keeps its requests across the restarts within a test, so the start is measured
    // against the count so far. Waiting for the word here keeps definitionSpoken from taking it
    // for the definition.
    const std::size_t before = voice.syntheses().size();
    screen.tap("startTest");
    ASSERT_TRUE(waitFor([&] { return voice.syntheses().size() == before + 1; }));  // the word
    ASSERT_TRUE(screen.shown("playDefinitionButton"));
  }
  // The text the voice is asked to say after a tap on the definition button, or "" for none.
  std::string definitionSpoken() {
    const std::size_t before = voice.syntheses().size();
    screen.tap("playDefinitionButton");
    if (!waitFor([&] { return voice.syntheses().size() > before; })) return "";
    return voice.syntheses().back()["input"]["text"];
  }

  // Members are destroyed in reverse order, so the screen goes first, while the client, its log
  // and the fakes still exist.
  FakeVoiceService voice;
  FakeDefinitionServices web;
  Log httpLog;
  CurlHttpClient http{httpLog};
  ScreenFixture screen;
};

TEST_F(SpellingTestDefinitions, AListedWordSpeaksItsDefinitionWithoutAskingTheWeb) {
  startTestOn("sun", "English");
  EXPECT_EQ(definitionSpoken(), "the star we go round");
  EXPECT_TRUE(web.seen().empty());
}

TEST_F(SpellingTestDefinitions, AListedWordWithoutDefinitionSaysNothing) {
  startTestOn("moon", "English");
  screen.tap("playDefinitionButton");
  // Silence gives nothing to wait for, so some frames pass first; the single synthesis counted
  // below is the word itself.
  screen.frames(20);
  EXPECT_EQ(voice.syntheses().size(), 1u);
  EXPECT_TRUE(web.seen().empty());
}

TEST_F(SpellingTestDefinitions, EachWebSourceSpeaksItsDefinition) {
  struct Case {
    std::string word, language, spoken, path;
  };
  // "vide" covers a source that is asked but has no definition: the child hears a fixed phrase
  // instead of silence.
  const Case cases[] = {
      {"Cat", "English", "a small animal with soft fur", "/language/v1/entries/en/cat"},
      {"chat", "French", "petit animal à poils doux", "/mot/chat/definitions"},
      {"vide", "French", "No definition found.", "/mot/vide/definitions"},
      {"Hund", "German", "ein kleines Tier", "/v1/completions"},
  };
  for (const Case& c : cases) {
    startTestOn(c.word, c.language);
    EXPECT_EQ(definitionSpoken(), c.spoken) << c.word;
    ASSERT_FALSE(web.seen().empty());
    EXPECT_EQ(web.seen().back().path, c.path);
  }
  // Hund is the last row, so the last request seen is the one to the completion source.
  const auto prompt = nlohmann::json::parse(web.seen().back().body)["prompt"];
  EXPECT_EQ(prompt, "Define the word Hund in 10 words or fewer.");
}

TEST_F(SpellingTestDefinitions, WithoutACompletionKeyNothingIsAskedAndNothingSpoken) {
  // Replaces the "k" from SetUp before the test starts; German has no dictionary to turn to, so no
  // source is left.
  screen.engine().services().settings->set("completionKey", "");
  startTestOn("Hund", "German");
  screen.tap("playDefinitionButton");
  screen.frames(20);
  EXPECT_EQ(voice.syntheses().size(), 1u);
  EXPECT_TRUE(web.seen().empty());
}

}  // namespace
}  // namespace quillby

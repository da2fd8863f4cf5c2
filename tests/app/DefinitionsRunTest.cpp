#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "lists/CustomListStore.hpp"
#include "platform/definitions/DefinitionServices.hpp"
#include "platform/engine/Log.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/SqlitePreferenceStore.hpp"
#include "spelling/FakeDefinitionServices.hpp"
#include "spelling/FakeVoiceService.hpp"
#include "support/RunProgram.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

// Maya's device in one language, with the cloud voice chosen and a list "Words" of one word.
void prepareDevice(const std::filesystem::path& data, const std::string& locale,
                   const std::string& language, const std::string& word) {
  Log log;
  SqlitePreferenceStore prefs(data / "preferences.sqlite", log);
  ArrayPrefs(prefs, log).setBool("firstOpen", false);
  prefs.setString("localeVal", locale);
  prefs.setString("languageSet", language);
  prefs.setString("name1", "Maya");
  prefs.setInt("MayadefaultAvatarNumber", 3);
  prefs.setString("currentVoice", "en-US-Wavenet-G");
  prefs.setString("currentLanguage", "en-US");
  CustomListStore lists(prefs, log, data);
  lists.createList("Maya", "Words", std::vector<std::string>{word}, CustomListStore::Origin::Typed);
}

// The real program, online through the local voice service, with every definition source
// pointed at the local fake and given `key`.
class DefinitionsRun : public ::testing::Test {
 protected:
  // `definition` is what the child should hear last; none means nothing more is asked, and the run
  // gives a wrong request a moment to show.
  int run(const std::string& locale, const std::string& language, const std::string& word,
          const std::string& definition, const std::string& key = "dictionary-key") {
    // Each run on a device of its own.
    const auto device = data.path() / std::to_string(runs_++);
    prepareDevice(device, locale, language, word);
    std::map<std::string, std::string> environment{{"XDG_CONFIG_HOME", (config / "none").string()},
                                                   {"QUILLBY_REACHABILITYURL", voice.host()},
                                                   {"QUILLBY_TTSHOST", voice.host()},
                                                   {"QUILLBY_TTSKEY", voice.key()},
                                                   {"QUILLBY_CLOUDVOICEPATIENCESECONDS", "60"}};
    for (const char* source : {"ENGLISHDICTIONARY", "FRENCHDICTIONARY", "COMPLETION"}) {
      environment[std::string("QUILLBY_") + source + "HOST"] = web.address();
      environment[std::string("QUILLBY_") + source + "KEY"] = key;
    }
    const auto script = device / "definition.script";
    {
      std::ifstream steps(std::filesystem::path(QUILLBY_SOURCE_DIR) /
                          "tests/e2e/definitions/definition.script");
      std::ofstream out(script);
      out << steps.rdbuf()
          << (definition.empty() ? "wait 2\n" : "await logged Cloud voice: " + definition + "\n");
    }
    return runProgram({QUILLBY_BINARY, "--headless", "--script", script.string(), "--data-dir",
                       device.string(), "--locale", locale, "--seed", "7"},
                      environment);
  }
  // What the voice service was asked to say, in order.
  std::vector<std::string> spoken() const {
    std::vector<std::string> texts;
    for (const auto& synthesis : voice.syntheses()) texts.push_back(synthesis["input"]["text"]);
    return texts;
  }

  TempFolder data;
  TempFolder config;
  int runs_ = 0;
  FakeVoiceService voice;
  FakeDefinitionServices web;
};

// The word is heard when the test starts, then its definition from the source the language and
// the word data choose; a web source is asked for the word in small letters with the key and host
// in its headers.
TEST_F(DefinitionsRun, TheDefinitionButtonSpeaksFromTheWordDataOrTheLanguagesWebSource) {
  struct Case {
    std::string locale, language, word, definition, path;
  };
  const Case cases[] = {
      {"en_US", "English", "sun", "the bright star that gives us light and heat in the day", ""},
      {"en_US", "English", "Cat", "a small animal with soft fur", "/language/v1/entries/en/cat"},
      {"fr_FR", "French", "Chat", "petit animal à poils doux", "/mot/chat/definitions"},
      {"de_DE", "German", "Drache", "ein kleines Tier", "/v1/completions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::size_t asked = web.seen().size();
    const std::size_t heard = voice.syntheses().size();
    ASSERT_EQ(run(c.locale, c.language, c.word, c.definition), 0);
    const std::vector<std::string> texts = spoken();
    ASSERT_EQ(texts.size(), heard + 2);
    EXPECT_EQ(texts[heard], c.word);
    EXPECT_EQ(texts[heard + 1], c.definition);
    const auto seen = web.seen();
    if (c.path.empty()) {
      EXPECT_EQ(seen.size(), asked);
      continue;
    }
    ASSERT_EQ(seen.size(), asked + 1);
    EXPECT_EQ(seen.back().path, c.path);
    EXPECT_EQ(seen.back().key, "dictionary-key");
    if (c.language != "German") EXPECT_EQ(seen.back().host, hostOfAddress(web.address()));
  }
  const auto prompt = nlohmann::json::parse(web.seen().back().body)["prompt"];
  EXPECT_EQ(prompt, "Erkläre das Wort Drache in höchstens 10 Wörtern.");
}

// Without keys no web source is asked, and the word is all the child hears.
TEST_F(DefinitionsRun, WithoutAKeyNothingIsAskedAndNothingSpoken) {
  for (const auto& [locale, language, word] :
       std::vector<std::tuple<std::string, std::string, std::string>>{
           {"en_US", "English", "Cat"}, {"de_DE", "German", "Drache"}}) {
    SCOPED_TRACE(word);
    const std::size_t heard = voice.syntheses().size();
    ASSERT_EQ(run(locale, language, word, "", ""), 0);
    EXPECT_TRUE(web.seen().empty());
    EXPECT_EQ(spoken().size(), heard + 1);
  }
}

}  // namespace
}  // namespace quillby

#include "lists/ScannedWords.hpp"

#include <gtest/gtest.h>

#include "lists/CustomListStore.hpp"

namespace quillby {
namespace {

using Words = std::vector<std::string>;

TEST(ScannedWords, CutTrimAndKeepTheTextsOrder) {
  const struct {
    const char* text;
    Words words;
  } cases[] = {
      {"cat, dog\nbird", {"cat", "dog", "bird"}},
      {"1. apple", {"apple"}},  // the number trims to nothing
      {"1. apple\n2. pear\n10) plum", {"apple", "pear", "plum"}},
      {"(house) don't", {"house", "don\u2019t"}},  // typographic apostrophe
      {"a", {}},                                   // a whole text of one letter
      {" 1. a! ", {}},                             // one letter once the text is trimmed
      {"a b", {"a", "b"}},                         // two one-letter words
      {"", {}},
      {"Cat cat Cat", {"Cat", "cat", "Cat"}},    // case and repeats stay
      {"what?! ,,  \n\nwhy*", {"what", "why"}},  // empty pieces are dropped
      {"école über", {"école", "über"}},
      {"3 + 4 = 7", {"+", "="}},  // only the trim set is trimmed
  };
  for (const auto& [text, words] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(scannedWords(text), words);
  }
}

TEST(ScannedWords, PiecesTheListStoreWouldRefuseAreCutThere) {
  const struct {
    const char* text;
    Words words;
  } cases[] = {
      {"and/or cat", {"and", "or", "cat"}},
      {"left\\right", {"left", "right"}},
      {"cat\r\ndog\r\n", {"cat", "dog"}},  // a carriage return before each line feed
      {"tab\tbed", {"tab", "bed"}},
      {"wait...then", {"wait", "then"}},
      {"../..", {}},
      {"x\u0085y", {"x", "y"}},  // a control character of the second block
      {"1./2.", {}},
  };
  for (const auto& [text, words] : cases) {
    SCOPED_TRACE(text);
    const Words got = scannedWords(text);
    EXPECT_EQ(got, words);
    for (const std::string& word : got) EXPECT_TRUE(CustomListStore::isSafeWord(word)) << word;
  }
}

TEST(ScannedWords, AWordLongerThanTheStoreKeepsIsDropped) {
  const std::string longest(CustomListStore::kLongestEntry, 'a');
  const std::string tooLong = longest + "a";
  EXPECT_EQ(scannedWords("cat " + tooLong + " " + longest + " dog"),
            (Words{"cat", longest, "dog"}));
  EXPECT_EQ(scannedWords("cat/" + tooLong), Words{"cat"});
}

TEST(RecognitionLanguageHint, NamesTheInterfaceLanguage) {
  const std::pair<const char*, const char*> hints[] = {
      {"sv_SE", "swedish"}, {"fr_FR", "french"},  {"es_ES", "spanish"}, {"de_DE", "german"},
      {"en_GB", "english"}, {"en_US", "english"}, {"en_AU", "english"}, {"", "english"}};
  for (const auto& [locale, hint] : hints)
    EXPECT_EQ(recognitionLanguageHint(locale), hint) << locale;
}

}  // namespace
}  // namespace quillby

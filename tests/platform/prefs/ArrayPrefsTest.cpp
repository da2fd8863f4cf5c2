/*
 * Pins down how arrays and booleans become plain preference values, by writing through ArrayPrefs
 * and looking at the text or number that lands in a MemoryPreferenceStore. Each test gets a new
 * store, log and ArrayPrefs from the fixture, which captures log lines from its start. Some tests
 * go the other way and put hand-made text straight into the store, so that reading is tested
 * alone. A refused write must leave the old value, and an unreadable one must read as an empty
 * array.
 */
#include "platform/prefs/ArrayPrefs.hpp"

#include <gtest/gtest.h>

#include "platform/prefs/MemoryPreferenceStore.hpp"
#include "platform/text/Base64.hpp"

namespace quillby {
namespace {

class ArrayPrefsTest : public testing::Test {
 protected:
  ArrayPrefsTest() { log.startCapture(); }

  bool loggedError(std::string_view line) const {
    for (const auto& captured : log.captured(LogLevel::Error))
      if (captured == line) return true;
    return false;
  }

  Log log;
  MemoryPreferenceStore store;
  ArrayPrefs prefs{store, log};
};

const std::string kEmoji = "\xF0\x9F\x98\x80";  // one code point, two UTF-16 units

std::string repeat(const std::string& piece, int times) {
  std::string text;
  for (int index = 0; index < times; ++index) text += piece;
  return text;
}

TEST_F(ArrayPrefsTest, IntArraysHaveTheirExactStoredForm) {
  // The bytes are a type byte of 1, then four bytes per value with the lowest first, all in
  // Base64. {5} gives 01 05 00 00 00, which is AQUAAAA=; -1 adds FF FF FF FF; an empty array is
  // the type byte alone, AQ==.
  const std::pair<std::vector<int>, std::string> forms[] = {
      {{5}, "AQUAAAA="},
      {{5, -1}, "AQUAAAD/////"},
      {{}, "AQ=="},
  };
  for (const auto& [values, stored] : forms) {
    ASSERT_TRUE(prefs.setIntArray("times", values));
    EXPECT_EQ(store.getString("times"), stored);
    EXPECT_EQ(prefs.getIntArray("times"), values);
  }
  const std::vector<int> extremes = {INT32_MIN, INT32_MAX, 0, 300, -2};
  prefs.setIntArray("times", extremes);
  EXPECT_EQ(prefs.getIntArray("times"), extremes);
  EXPECT_TRUE(log.captured(LogLevel::Error).empty());
}

TEST_F(ArrayPrefsTest, StringArraysHaveTheirExactStoredForm) {
  // The header is Base64 of a type byte of 3 and one length byte per string; the joined strings
  // follow a '|'. AwMD is 03 03 03, so catdog splits three and three. AwADAA== is 03 00 03 00, so
  // a|b is one string between two empty ones. Base64 has no '|', so the first one ends the header
  // and later ones are text.
  const std::pair<std::vector<std::string>, std::string> forms[] = {
      {{"cat", "dog"}, "AwMD|catdog"},
      {{}, "Aw==|"},
      {{"", "a|b", ""}, "AwADAA==|a|b"},
  };
  for (const auto& [values, stored] : forms) {
    ASSERT_TRUE(prefs.setStringArray("words", values));
    EXPECT_EQ(store.getString("words"), stored);
    EXPECT_EQ(prefs.getStringArray("words"), values);
  }
  EXPECT_TRUE(log.captured(LogLevel::Error).empty());
}

TEST_F(ArrayPrefsTest, ElementLengthsAreCountedInUtf16Units) {
  // The first word is 10 bytes of UTF-8 but 8 units. The second is two units, the bar and two
  // units, which makes 5.
  const std::vector<std::string> words = {"\xC3\xA9l\xC3\xA9phant", kEmoji + "|" + kEmoji};
  prefs.setStringArray("words", words);
  const std::string stored = store.getString("words");
  const auto header = decodeBase64(stored.substr(0, stored.find('|')));
  ASSERT_TRUE(header);
  EXPECT_EQ(*header, (std::vector<std::uint8_t>{3, 8, 5}));
  EXPECT_EQ(prefs.getStringArray("words"), words);
}

TEST_F(ArrayPrefsTest, ElementsUpTo255UnitsAreStoredAndLongerOnesRefused) {
  // A length has one byte, so 255 is the most it can hold. 127 emoji are 254 units and the a makes
  // 255, although the text is 509 bytes long.
  const std::vector<std::string> fits[] = {{repeat("a", 255)}, {repeat(kEmoji, 127) + "a"}};
  for (const auto& words : fits) {
    EXPECT_TRUE(prefs.setStringArray("words", words));
    EXPECT_EQ(prefs.getStringArray("words"), words);
  }
  prefs.setStringArray("words", std::vector<std::string>{"old"});
  // In the first array only the second string is too long, and the whole array is still refused.
  // 128 emoji are 256 units.
  const std::vector<std::string> tooLong[] = {{"ok", repeat("a", 256)}, {repeat(kEmoji, 128)}};
  for (const auto& words : tooLong) {
    EXPECT_FALSE(prefs.setStringArray("words", words));
    EXPECT_EQ(prefs.getStringArray("words"), std::vector<std::string>{"old"});
  }
  EXPECT_TRUE(loggedError("Strings cannot be longer than 255 characters when setting words"));
}

TEST_F(ArrayPrefsTest, AnAbsentElementStoresNothing) {
  prefs.setStringArray("words", std::vector<std::string>{"old"});
  const std::vector<std::optional<std::string>> withNull = {"cat", std::nullopt, "dog"};
  EXPECT_FALSE(prefs.setStringArray("words", withNull));
  EXPECT_TRUE(loggedError("Can't save null entries in the string array when setting words"));
  EXPECT_EQ(prefs.getStringArray("words"), std::vector<std::string>{"old"});

  const std::vector<std::optional<std::string>> complete = {"cat", "dog"};
  EXPECT_TRUE(prefs.setStringArray("words", complete));
  EXPECT_EQ(store.getString("words"), "AwMD|catdog");
}

TEST_F(ArrayPrefsTest, MissingKeysReadTheirDefaults) {
  EXPECT_TRUE(prefs.getIntArray("none").empty());
  // The second argument is the value to repeat and the third the count. A count of zero or less
  // gives an empty array.
  EXPECT_EQ(prefs.getIntArray("none", 0, 4), std::vector<int>(4, 0));
  EXPECT_EQ(prefs.getIntArray("none", 7, 2), (std::vector<int>{7, 7}));
  EXPECT_TRUE(prefs.getIntArray("none", 7, 0).empty());
  EXPECT_TRUE(prefs.getIntArray("none", 7, -3).empty());
  EXPECT_TRUE(prefs.getStringArray("none").empty());
  EXPECT_TRUE(prefs.getStringArray("none", "", 0).empty());
  EXPECT_EQ(prefs.getStringArray("none", "x", 3), std::vector<std::string>(3, "x"));
  EXPECT_FALSE(store.hasKey("none"));
  EXPECT_TRUE(log.captured(LogLevel::Error).empty());
}

TEST_F(ArrayPrefsTest, ExistingIntArrayKeepsItsOwnLengthWhateverSizeIsAsked) {
  const std::vector<int> six = {4, 0, 9, 0, 0, 31};
  prefs.setIntArray("bestGameTimes", six);
  // Value and count apply to missing keys only: six stored values come back as six, whether 12 or
  // 4 are asked for.
  EXPECT_EQ(prefs.getIntArray("bestGameTimes", 0, 12), six);
  EXPECT_EQ(prefs.getIntArray("bestGameTimes", 0, 4), six);
  prefs.setStringArray("words", std::vector<std::string>{"cat"});
  EXPECT_EQ(prefs.getStringArray("words", "x", 3), std::vector<std::string>{"cat"});
}

TEST_F(ArrayPrefsTest, BoolsAreStoredAsOneOrZero) {
  EXPECT_TRUE(prefs.getBool("firstOpen", true));
  EXPECT_FALSE(prefs.getBool("firstOpen", false));
  EXPECT_TRUE(prefs.setBool("firstOpen", true));
  EXPECT_EQ(store.getInt("firstOpen"), 1);
  EXPECT_TRUE(prefs.getBool("firstOpen", false));
  prefs.setBool("firstOpen", false);
  EXPECT_EQ(store.getInt("firstOpen"), 0);
  EXPECT_FALSE(prefs.getBool("firstOpen", true));

  // Only 1 reads as true. The key exists here, so the default of true is not used and 2 reads as
  // false.
  store.setInt("soundsAreMuted", 2);
  EXPECT_FALSE(prefs.getBool("soundsAreMuted", true));
}

TEST_F(ArrayPrefsTest, FailedStoreWritesAreReported) {
  store.setWriteOutcome(WriteOutcome::Fail);
  EXPECT_FALSE(prefs.setBool("flag", true));
  EXPECT_FALSE(prefs.setIntArray("times", std::vector<int>{1}));
  EXPECT_FALSE(prefs.setStringArray("words", std::vector<std::string>{"cat"}));
  EXPECT_FALSE(store.hasKey("times"));
}

struct UnreadableCase {
  const char* stored;
  const char* error;  // "%" stands for the key
};

std::string withKey(std::string_view pattern, std::string_view key) {
  std::string line(pattern);
  if (const auto at = line.find('%'); at != std::string::npos) line.replace(at, 1, key);
  return line;
}

TEST_F(ArrayPrefsTest, UnreadableIntArraysReadEmptyWithTheirError) {
  // AQUAAA== is 01 05 00 00, one byte short of a whole int. AwUAAAA= decodes well but begins with
  // 3, the type byte of string arrays, and so gets the other message.
  const UnreadableCase cases[] = {
      {"AQUAAA==", "Corrupt preference file for %"},  // 3 bytes after the type byte
      {"AwUAAAA=", "% is not a Int32 array"},
      {"AwMD|catdog", "Corrupt preference file for %"},
      {"not Base64", "Corrupt preference file for %"},
      {"", "Corrupt preference file for %"},
  };
  for (const auto& example : cases) {
    store.setString("times", example.stored);
    // Starts the capture afresh, so that the list below holds this case's single error.
    log.startCapture();
    // Six zeros are asked for, but defaults are for missing keys and an unreadable one reads as
    // empty.
    EXPECT_TRUE(prefs.getIntArray("times", 0, 6).empty()) << example.stored;
    EXPECT_EQ(log.captured(LogLevel::Error),
              std::vector<std::string>{withKey(example.error, "times")})
        << example.stored;
    EXPECT_EQ(store.getString("times"), example.stored);
  }
}

TEST_F(ArrayPrefsTest, UnreadableStringArraysReadEmptyWithTheirError) {
  // Each text breaks one step of reading: finding the separator, decoding the header, checking its
  // type byte, or matching lengths to text. AwMD asks for 3 + 3 units while catdo has 5.
  const UnreadableCase cases[] = {
      {"catdog", "Corrupt preference file for %"},        // no separator
      {"|AwMD|catdog", "Corrupt preference file for %"},  // separator at 0
      {"Aw=|x", "Corrupt preference file for %"},         // separator at 3
      {"AQMD|catdog", "% is not a string array"},
      {"AwMD|catdo", "Corrupt preference file for %"},  // shorter than its lengths
      {"AwMD|", "Corrupt preference file for %"},
      {"AQUAAAA=", "Corrupt preference file for %"},
      {"A-B_|cat", "Corrupt preference file for %"},  // not Base64
  };
  for (const auto& example : cases) {
    store.setString("words", example.stored);
    log.startCapture();
    EXPECT_TRUE(prefs.getStringArray("words", "", 0).empty()) << example.stored;
    EXPECT_EQ(log.captured(LogLevel::Error),
              std::vector<std::string>{withKey(example.error, "words")})
        << example.stored;
  }
}

TEST_F(ArrayPrefsTest, KeysOfAnotherTypeReadAsUnreadable) {
  store.setInt("coins", 40);
  EXPECT_TRUE(prefs.getIntArray("coins", 0, 4).empty());
  EXPECT_TRUE(prefs.getStringArray("coins", "x", 2).empty());
  EXPECT_TRUE(loggedError("Corrupt preference file for coins"));
}

TEST_F(ArrayPrefsTest, MalformedUtf8IsStoredAndReadAsReplacementCharacters) {
  const std::string replacement = "\xEF\xBF\xBD";
  // The literal is split after FF because b is a hex digit and would be read as part of the
  // escape.
  prefs.setStringArray("words", std::vector<std::string>{"a\xFF"
                                                         "b",
                                                         "c"});
  EXPECT_EQ(prefs.getStringArray("words"),
            (std::vector<std::string>{"a" + replacement + "b", "c"}));

  // AwI= is 03 02, one string of two units. The bad byte counts as one unit and z as the other.
  store.setString("words", "AwI=|\xFFz");  // raw ill-formed byte written by other means
  EXPECT_EQ(prefs.getStringArray("words"), std::vector<std::string>{replacement + "z"});

  // AwEB gives two strings one unit each, but the emoji is one character of two units, so each
  // string gets half and reads as a replacement character.
  store.setString("words", "AwEB|" + kEmoji);  // lengths that split a surrogate pair
  EXPECT_EQ(prefs.getStringArray("words"), (std::vector<std::string>{replacement, replacement}));
  EXPECT_TRUE(log.captured(LogLevel::Error).empty());
}

}  // namespace
}  // namespace quillby

/*
 * Runs the custom list store against a real SQLite preference file and a temporary data folder. A
 * list lives in the store as a record, a names entry and a progress entry, and its recordings live
 * as files in the child's folder. Keys and file names are made by joining child, list and word
 * with nothing between them, so much of the work here is to show that two different pairs cannot
 * end up at the same key or file. Refusals are checked twice: by the result returned, and by the
 * store staying as it was. The raw keys are spelled out in the tests, so a changed key name fails
 * here.
 */
#include "lists/CustomListStore.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/audio/WavFile.hpp"
#include "platform/engine/Log.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/SqlitePreferenceStore.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

using Strings = std::vector<std::string>;

class CustomLists : public ::testing::Test {
 protected:
  // Capture has to run before the test body, because later checks search the log for refusals made
  // earlier in the same test.
  void SetUp() override { log.startCapture(); }
  // Reads by raw key and not through the list store, so a wrong key cannot hide behind a matching
  // mistake in the class under test.
  Strings stored(const std::string& key) { return prefs.getStringArray(key); }
  bool hasKey(const std::string& key) { return store.hasKey(key); }
  // Writes 160 samples at 16000 Hz, ten milliseconds of one channel. The copy test expects the
  // same rate and frame count back, so change them together.
  void record(const std::string& file) {
    saveWav(file, AudioClip("clip", 1, 16000, std::vector<float>(160, 0.25f)), log);
  }

  // The order of these members matters: each one is built from those above it. They are destroyed
  // in reverse, so the list store goes before the preference store it uses, and the folder goes
  // last.
  TempFolder folder;
  Log log;
  SqlitePreferenceStore store{folder / "preferences.sqlite", log};
  ArrayPrefs prefs{store, log};
  CustomListStore lists{store, log, folder.path()};
};

// The three cases run on one store for one child, so they build on each other: the expected names
// grow by one each round, in the order of creation.
TEST_F(CustomLists, EachWayOfCreatingAListWritesItsKeysExactly) {
  struct Case {
    CustomListStore::Origin origin;
    const char* list;
    // emptyProgress says whether creating the list leaves a progress key behind. A typed list has
    // none at all, which is not the same as a key holding an empty array.
    bool emptyProgress, sampleMark;
  };
  // The bar in "Scan|ned" must come back unchanged from a stored string array, both as a name and
  // inside the record.
  const Case cases[] = {{CustomListStore::Origin::Typed, "Week 1", false, false},
                        {CustomListStore::Origin::Scanned, "Scan|ned", true, false},
                        {CustomListStore::Origin::Sample, "Animals", true, true}};
  Strings names;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    const Strings words{"cat", "ice cream", "Zoë"};
    ASSERT_EQ(lists.createList("Maya", c.list, words, c.origin), CustomListStore::Result::Done);
    names.push_back(c.list);
    EXPECT_EQ(stored("MayacustomListNames"), names);
    // A record starts with the list's own name and the words follow, so three words make four
    // entries. wordsOf drops that first entry again.
    EXPECT_EQ(stored(std::string("Maya") + c.list), (Strings{c.list, "cat", "ice cream", "Zoë"}));
    EXPECT_EQ(hasKey(std::string("Maya") + c.list + "correctCustomWords"), c.emptyProgress);
    const Strings marks = lists.sampleListNames("Maya");
    EXPECT_EQ(std::find(marks.begin(), marks.end(), c.list) != marks.end(), c.sampleMark);
    EXPECT_EQ(lists.record("Maya", c.list).size(), 4u);
    EXPECT_EQ(CustomListStore::wordsOf(lists.record("Maya", c.list)), words);
  }
  // Three lists were made, but only the one of Origin::Sample is marked.
  EXPECT_EQ(stored("MayasampleListNames"), Strings{"Animals"});
}

// Comparison is case-sensitive and per child: "Cat" and "cat" live side by side for Maya, and Leo
// has neither.
TEST_F(CustomLists, NamesAreUniqueByExactComparison) {
  ASSERT_EQ(lists.createList("Maya", "Cat", Strings{"a"}, CustomListStore::Origin::Typed),
            CustomListStore::Result::Done);
  EXPECT_EQ(lists.createList("Maya", "Cat", Strings{"b"}, CustomListStore::Origin::Typed),
            CustomListStore::Result::NameTaken);
  EXPECT_EQ(lists.record("Maya", "Cat"), (Strings{"Cat", "a"})) << "the first list is untouched";
  EXPECT_EQ(lists.createList("Maya", "cat", Strings{"b"}, CustomListStore::Origin::Typed),
            CustomListStore::Result::Done);
  EXPECT_EQ(lists.listNames("Maya"), (Strings{"Cat", "cat"}));
  EXPECT_TRUE(lists.hasList("Maya", "cat"));
  EXPECT_FALSE(lists.hasList("Leo", "cat"));
}

TEST_F(CustomLists, NamesAndWordsThatCouldEscapeTheirFilesAreRefused) {
  // Besides path parts and control characters, names that would land on another key are refused.
  // "customListNames" would give the record key "MayacustomListNames", where Maya's names are
  // kept, and "WeekcorrectCustomWords" would give the progress key of a list called "Week". The
  // bytes c2 85 are one control character, U+0085, in UTF-8.
  const std::string refusedNames[] = {"",
                                      "../Leo",
                                      "a/b",
                                      "a\\b",
                                      "..",
                                      "tab\there",
                                      "new\nline",
                                      "bell\x07",
                                      "del\x7f",
                                      "c1\xc2\x85",
                                      "customListNames",
                                      "sampleListNames",
                                      "WeekcorrectCustomWords"};
  for (const std::string& name : refusedNames) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(CustomListStore::isSafeListName(name));
    EXPECT_EQ(lists.createList("Maya", name, Strings{"cat"}, CustomListStore::Origin::Typed),
              CustomListStore::Result::Refused);
    // The path functions check for themselves and return no value, so a name that never went
    // through createList cannot become a path either.
    EXPECT_FALSE(lists.wordRecordingPath("Maya", name, "cat").has_value());
  }
  // "wait.." shows that two dots are refused even where no slash is near them.
  const std::string refusedWords[] = {"../../etc", "a/b", "a\\b", "wait..", "line\r"};
  for (const std::string& word : refusedWords) {
    SCOPED_TRACE(word);
    // The good word "dog" comes first, so this also shows that one bad word refuses the whole list
    // and is not just dropped.
    EXPECT_EQ(
        lists.createList("Maya", "Week", Strings{"dog", word}, CustomListStore::Origin::Typed),
        CustomListStore::Result::WordRefused);
    EXPECT_FALSE(lists.sentenceRecordingPath("Maya", "Week", word).has_value());
  }
  // Both keys matter: a name without a record, or a record without a name, would be a half-made
  // list.
  EXPECT_FALSE(store.hasKey("MayacustomListNames")) << "nothing refused reached the store";
  EXPECT_FALSE(store.hasKey("MayaWeek"));
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "list name was refused"));
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "word of a list was refused"));
  // A child name that is not a plain folder name gives no file paths either.
  EXPECT_FALSE(lists.childFolder("..").has_value());
  EXPECT_FALSE(lists.sentencesFilePath("a/b", "Week").has_value());
  // Ordinary punctuation stays allowed.
  EXPECT_TRUE(CustomListStore::isSafeListName("Week 3: the -ough words!"));
  EXPECT_TRUE(CustomListStore::isSafeWord("don't"));
  EXPECT_TRUE(CustomListStore::isSafeWord("a|b"));
}

// The length of every word has to be known before the name is written. Otherwise the names would
// hold "Long" while its record could not be stored.
TEST_F(CustomLists, ATooLongWordLeavesNoNameWithoutARecord) {
  const std::string longWord(256, 'a');
  EXPECT_EQ(
      lists.createList("Maya", "Long", Strings{"ok", longWord}, CustomListStore::Origin::Typed),
      CustomListStore::Result::TooLong);
  EXPECT_TRUE(lists.listNames("Maya").empty());
  EXPECT_FALSE(store.hasKey("MayaLong"));
  // The stored form counts UTF-16 units: 128 emoji are 256 of them.
  std::string emoji;
  // A letter outside the basic plane takes a surrogate pair in UTF-16 and four bytes in UTF-8, so
  // counting letters, units or bytes gives 128, 256 or 512.
  for (int i = 0; i < 128; ++i) emoji += "\xF0\x9F\x90\xB1";  // two units each
  // These 512 bytes would not fit a file name either. That the answer is TooLong shows the stored
  // length is looked at first.
  EXPECT_EQ(lists.checkNewListName("Maya", emoji), CustomListStore::Result::TooLong);
}

// The count is of whole pieces, not bytes, so a letter of several bytes is never cut: 118 times
// "é" is 236 bytes. Zero times gives an empty string.
std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A file name holds 255 bytes, and a list name and a word become the name of their recordings:
// list + word + "sentenceAudio.wav" (17 bytes) is the longest, and the name alone must leave room
// for a word of one letter and for the child's sentences file. Bytes count, not letters.
TEST_F(CustomLists, NamesAndWordsWhoseFilesWouldNotFitAFileNameAreRefused) {
  using R = CustomListStore::Result;
  // The child's name counts here because the sentences file lies in the shared data folder and
  // carries it. Recordings lie in the child's own folder and do not.
  struct NameCase {
    std::string child, list;
    R result;
  };
  // Which limit is reached first depends on the child. "Maya" with 237 letters needs 4 + 237 + 13
  // = 254 bytes for the sentences file, so the recording decides at 255. A child of ten letters
  // with 232 needs 10 + 232 + 13 = 255, while the recording needs only 232 + 1 + 17 = 250.
  const NameCase names[] = {
      {"Maya", std::string(237, 'n'), R::Done},             // 237 + 1 + 17 = 255
      {"Maya", std::string(238, 'n'), R::FileNameTooLong},  // no word fits beside it
      {"Maya", std::string(240, 'n'), R::FileNameTooLong},
      {"Maya", repeated("é", 118), R::Done},  // 236 bytes
      {"Maya", repeated("é", 119), R::FileNameTooLong},
      {"Maya", repeated("é", 255), R::FileNameTooLong},  // 255 letters, 510 bytes
      // child + list + "sentences.txt" (13 bytes) in the data folder
      {std::string(10, 'c'), std::string(232, 'n'), R::Done},
      {std::string(10, 'c'), std::string(233, 'n'), R::FileNameTooLong},
  };
  for (const NameCase& c : names) {
    // The trace gives the sizes in bytes, since the names themselves are too long to read in a
    // failure message.
    SCOPED_TRACE(std::to_string(c.child.size()) + " + " + std::to_string(c.list.size()));
    EXPECT_EQ(lists.checkNewListName(c.child, c.list), c.result);
  }
  struct WordCase {
    std::string list, word;
    R result;
  };
  // With "ö" at two bytes, 117 of them make 4 + 234 + 17 = 255 and just fit, while 118 make 257.
  // Beside a name of 237 bytes there is room for one byte of word and no more.
  const WordCase words[] = {
      {"Week", std::string(234, 'w'), R::Done},  // 4 + 234 + 17 = 255
      {"Week", std::string(235, 'w'), R::FileNameTooLong},
      {"Week", repeated("ö", 117), R::Done},
      {"Week", repeated("ö", 118), R::FileNameTooLong},
      {std::string(237, 'n'), "a", R::Done},
      {std::string(237, 'n'), "ab", R::FileNameTooLong},
  };
  for (const WordCase& c : words) {
    SCOPED_TRACE(std::to_string(c.list.size()) + " + " + std::to_string(c.word.size()));
    // The leading "a" fits beside every list name in the table, so the result depends on the
    // second word. Where that is "a" too, the repeated word is no reason to refuse.
    EXPECT_EQ(lists.checkWords("Maya", c.list, Strings{"a", c.word}), c.result);
  }
  // What is accepted can be recorded; what is refused never reaches the store.
  const std::string list(237, 'n');
  ASSERT_EQ(lists.createList("Maya", list, Strings{"a"}, CustomListStore::Origin::Typed), R::Done);
  // The file name is exactly 255 bytes here, so the limit is tried on the real file system and not
  // just by arithmetic.
  record(lists.sentenceRecordingPath("Maya", list, "a")->string());
  EXPECT_TRUE(loadWav(*lists.sentenceRecordingPath("Maya", list, "a"), log).has_value());
  EXPECT_EQ(lists.createList("Maya", "Week", Strings{"cat", std::string(235, 'w')},
                             CustomListStore::Origin::Scanned),
            R::FileNameTooLong);
  EXPECT_EQ(lists.listNames("Maya"), Strings{list});
  EXPECT_FALSE(store.hasKey("MayaWeek"));
}

TEST_F(CustomLists, NamesAndWordsMadeOnlyOfBlanksAreRefused) {
  using R = CustomListStore::Result;
  // U+00A0 is the no-break space and U+3000 the wide space of East Asian text, so blank covers
  // more than the ASCII space.
  for (const std::string blanks : {" ", "   ", "\u00A0", "\u3000 "}) {
    SCOPED_TRACE(blanks);
    EXPECT_EQ(lists.checkNewListName("Maya", blanks), R::Refused);
    // A good word in front does not make up for a blank one.
    EXPECT_EQ(lists.checkWords("Maya", "Week", Strings{"cat", blanks}), R::WordRefused);
    EXPECT_EQ(lists.createList("Maya", "Week", Strings{blanks}, CustomListStore::Origin::Sample),
              R::WordRefused);
  }
  EXPECT_EQ(lists.checkWords("Maya", "Week", Strings{""}), R::WordRefused);
  EXPECT_EQ(lists.checkNewListName("Maya", " Week 2 "), R::Done) << "blanks around are no refusal";
  EXPECT_FALSE(store.hasKey("MayacustomListNames"));
}

// List "a" with word "bc" and list "ab" with word "c" would both record "abcwordAudio.wav": the
// second is refused, whichever comes first and whichever way it is made; files stay as they are.
TEST_F(CustomLists, AWordWhoseRecordingsAnotherListOfTheChildNamesIsRefused) {
  using R = CustomListStore::Result;
  store.setString("name1", "Maya");
  store.setString("name2", "Leo");
  ASSERT_EQ(lists.createList("Maya", "a", Strings{"bc", "dog"}, CustomListStore::Origin::Typed),
            R::Done);
  record(lists.wordRecordingPath("Maya", "a", "bc")->string());
  // Kept until the end of the test, where the same file must still have this time after refusals,
  // a deletion and a refused copy. The call throws if the file is gone, so it also proves that
  // deleting the list leaves its recordings.
  const auto before = std::filesystem::last_write_time(*lists.wordRecordingPath("Maya", "a", "bc"));
  struct Case {
    const char* list;
    Strings words;
    R result;
  };
  // Maya's "a" holds the stems "abc" and "adog". "ab" + "c" and "ad" + "og" meet them, and one
  // such word among others is enough to refuse. "abc" + "x" gives "abcx" and "ab" + "cd" gives
  // "abcd", which merely begin alike and are allowed.
  const Case cases[] = {
      {"ab", {"c"}, R::ClashesWithAnotherList},
      {"ab", {"cat", "c"}, R::ClashesWithAnotherList},
      {"abc", {"x"}, R::Done},
      {"ab", {"cd"}, R::Done},
      {"a", {"bc"}, R::Done},  // a list's own words share nothing with it
      {"ad", {"og"}, R::ClashesWithAnotherList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(lists.checkWords("Maya", c.list, c.words), c.result);
  }
  EXPECT_EQ(lists.createList("Maya", "ab", Strings{"c"}, CustomListStore::Origin::Scanned),
            R::ClashesWithAnotherList);
  EXPECT_EQ(lists.listNames("Maya"), Strings{"a"});
  // The other way round: once "ab" has "c", "a" cannot take "bc".
  ASSERT_EQ(lists.createList("Maya", "ab", Strings{"x"}, CustomListStore::Origin::Typed), R::Done);
  // The word is "cc" because "ab" + "c" would still meet "a" + "bc" at this point. "ab" + "cc" is
  // "abcc", which "a" + "bcc" then runs into from the other side.
  ASSERT_TRUE(
      lists.replaceWords("Maya", "ab", Strings{"x", "cc"}, CustomListStore::Progress::Keep));
  EXPECT_EQ(lists.checkWords("Maya", "a", Strings{"bcc"}), R::ClashesWithAnotherList);
  // Another child's folder is another folder; a deleted list's words no longer count.
  EXPECT_EQ(lists.createList("Leo", "ab", Strings{"c"}, CustomListStore::Origin::Typed), R::Done);
  ASSERT_TRUE(lists.deleteList("Maya", "a"));
  // A deleted list keeps its record in the store, so the clash check has to go by the names still
  // listed and not by the records it can find.
  EXPECT_EQ(lists.checkWords("Maya", "ab", Strings{"c"}), R::Done);
  // A copy asks the same of its target: Leo's "a" + "bx" is Maya's "ab" + "x".
  ASSERT_EQ(lists.createList("Leo", "a", Strings{"bx"}, CustomListStore::Origin::Typed), R::Done);
  // Maya's own "a" was deleted above, so the name is free and only the recordings stand in the
  // way.
  EXPECT_EQ(lists.copyList("Leo", "Maya", "a"), R::ClashesWithAnotherList);
  EXPECT_EQ(lists.listNames("Maya"), Strings{"ab"});
  EXPECT_EQ(std::filesystem::last_write_time(*lists.wordRecordingPath("Maya", "a", "bc")), before);
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "another list's recordings"));
}

// "Ann" + "acat" and "Anna" + "cat" would share the record, the progress key and the sentences
// file; the second name is refused, whichever child comes first.
TEST_F(CustomLists, ANameWhoseKeysAnotherChildHoldsIsRefused) {
  store.setString("name1", "Ann");
  store.setString("name2", "Anna");
  store.setString("name3", "Leo");
  ASSERT_EQ(lists.createList("Anna", "cat", Strings{"a"}, CustomListStore::Origin::Typed),
            CustomListStore::Result::Done);
  ASSERT_EQ(lists.createList("Ann", "week", Strings{"b"}, CustomListStore::Origin::Typed),
            CustomListStore::Result::Done);
  struct Case {
    const char* child;
    const char* list;
    CustomListStore::Result result;
  };
  using R = CustomListStore::Result;
  // A key is child plus list: "Ann" + "acat" is "Annacat", the same as "Anna" + "cat". Anna's
  // sample marks are protected although she has no sample list here. Her own "cat" is reported as
  // NameTaken and not as a clash, and "Annacats" belongs to nobody.
  const Case cases[] = {
      {"Ann", "acat", R::ClashesWithAnotherChild},              // Anna's "cat"
      {"Ann", "acustomListNames", R::ClashesWithAnotherChild},  // Anna's list names
      {"Ann", "asampleListNames", R::ClashesWithAnotherChild},  // Anna's sample marks
      {"Anna", "cat", R::NameTaken},
      {"Ann", "acats", R::Done},
      {"Ann", "cat", R::Done},  // "Anncat" is no one else's
      {"Leo", "acat", R::Done},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.child) + " + " + c.list);
    EXPECT_EQ(lists.checkNewListName(c.child, c.list), c.result);
  }
  EXPECT_EQ(lists.createList("Ann", "acat", Strings{"x"}, CustomListStore::Origin::Scanned),
            R::ClashesWithAnotherChild);
  EXPECT_EQ(lists.record("Anna", "cat"), (Strings{"cat", "a"})) << "Anna's list is untouched";
  EXPECT_EQ(lists.listNames("Ann"), Strings{"week"});
  // The other way round: Anna cannot take "ek" once Ann has "aek".
  ASSERT_EQ(lists.createList("Ann", "aek", Strings{"y"}, CustomListStore::Origin::Typed), R::Done);
  // "Ann" + "aek" and "Anna" + "ek" are both "Annaek".
  EXPECT_EQ(lists.checkNewListName("Anna", "ek"), R::ClashesWithAnotherChild);
  // A copy asks the same of its target.
  ASSERT_EQ(lists.createList("Leo", "acat", Strings{"z"}, CustomListStore::Origin::Typed), R::Done);
  // "acat" is fine for Leo, as "Leoacat" is his alone, but under Ann it becomes Anna's "Annacat".
  // The check must use the target child's name, not the source's.
  EXPECT_EQ(lists.copyList("Leo", "Ann", "acat"), R::ClashesWithAnotherChild);
  EXPECT_EQ(lists.listNames("Ann"), (Strings{"week", "aek"}));
}

TEST(CustomListMessages, EveryRefusalHasItsOwnMessageInEveryLanguage) {
  using R = CustomListStore::Result;
  // This table is kept by hand. A new refusal has to be added here, or neither its message nor its
  // translations are checked.
  const R refusals[] = {R::NameTaken,
                        R::Refused,
                        R::WordRefused,
                        R::TooLong,
                        R::FileNameTooLong,
                        R::ClashesWithAnotherChild,
                        R::ClashesWithAnotherList,
                        R::NotSaved};
  EXPECT_TRUE(CustomListStore::messageKey(R::Done).empty());
  // The set drops duplicates, so two reasons sharing one key make it smaller than the table.
  std::set<std::string_view> keys;
  for (R refusal : refusals) keys.insert(CustomListStore::messageKey(refusal));
  EXPECT_EQ(keys.size(), std::size(refusals)) << "one message per reason";
  for (const char* locale : {"en_US", "fr_FR", "es_ES", "de_DE", "sv_SE"}) {
    Log log;
    // The texts are read from the source tree, so the build must define QUILLBY_SOURCE_DIR. Log
    // and localization are new for each language, so nothing loaded for one can help the next.
    Localization localization(std::filesystem::path(QUILLBY_SOURCE_DIR) / "assets/localization",
                              log);
    localization.selectLocale(locale, locale);
    for (std::string_view key : keys)
      EXPECT_TRUE(localization.hasText("Scripts", key)) << locale << ": " << key;
  }
}

TEST_F(CustomLists, ChangingWordsResetsOrKeepsTheProgress) {
  lists.createList("Maya", "Week", Strings{"cat", "dog"}, CustomListStore::Origin::Typed);
  lists.saveCorrectWords("Maya", "Week", Strings{"dog"});
  EXPECT_EQ(stored("MayaWeekcorrectCustomWords"), Strings{"dog"});
  // Keep leaves the progress exactly as stored: "dog" remains a correct word although the list now
  // says "dogs".
  ASSERT_TRUE(
      lists.replaceWords("Maya", "Week", Strings{"cat", "dogs"}, CustomListStore::Progress::Keep));
  EXPECT_EQ(lists.record("Maya", "Week"), (Strings{"Week", "cat", "dogs"}));
  EXPECT_EQ(lists.correctWords("Maya", "Week"), Strings{"dog"});
  ASSERT_TRUE(lists.replaceWords("Maya", "Week", Strings{"cat"}, CustomListStore::Progress::Clear));
  EXPECT_TRUE(lists.correctWords("Maya", "Week").empty());
  // Clearing writes an empty array and does not remove the key.
  EXPECT_TRUE(store.hasKey("MayaWeekcorrectCustomWords"));
}

TEST_F(CustomLists, DeletingKeepsTheRecordButEmptiesProgressAndAMatchingNameStartsAfresh) {
  lists.createList("Maya", "One", Strings{"a"}, CustomListStore::Origin::Typed);
  lists.createList("Maya", "Two", Strings{"b"}, CustomListStore::Origin::Sample);
  lists.createList("Maya", "Three", Strings{"c"}, CustomListStore::Origin::Sample);
  lists.saveCorrectWords("Maya", "Two", Strings{"b"});
  // Without a third argument the sample mark goes with the name; Marks::Keep below leaves it.
  ASSERT_TRUE(lists.deleteList("Maya", "Two"));
  EXPECT_EQ(lists.listNames("Maya"), (Strings{"One", "Three"}));
  EXPECT_EQ(lists.sampleListNames("Maya"), Strings{"Three"});
  EXPECT_TRUE(lists.correctWords("Maya", "Two").empty());
  EXPECT_EQ(lists.record("Maya", "Two"), (Strings{"Two", "b"})) << "the record stays";

  // The list editor's deletion of the last word leaves the sample marks alone.
  ASSERT_TRUE(lists.deleteList("Maya", "Three", CustomListStore::Marks::Keep));
  EXPECT_EQ(lists.sampleListNames("Maya"), Strings{"Three"});

  // The old record of "Two" is still stored, so a name counts as taken by the list of names alone.
  // The new record replaces the old one whole, with no "b" left over.
  ASSERT_EQ(lists.createList("Maya", "Two", Strings{"x", "y"}, CustomListStore::Origin::Typed),
            CustomListStore::Result::Done);
  EXPECT_EQ(lists.record("Maya", "Two"), (Strings{"Two", "x", "y"}));
  EXPECT_TRUE(lists.correctWords("Maya", "Two").empty());
}

TEST_F(CustomLists, CopyingGivesTheTargetTheListAndItsRecordingsButNoProgress) {
  const Strings words{"cat", "dog", "sun", "hat", "pen"};
  lists.createList("Maya", "Week", words, CustomListStore::Origin::Typed);
  lists.saveCorrectWords("Maya", "Week", Strings{"cat"});
  // Two recordings for each of five words make the ten files counted at the end.
  for (const std::string& word : words) {
    record(lists.wordRecordingPath("Maya", "Week", word)->string());
    record(lists.sentenceRecordingPath("Maya", "Week", word)->string());
  }
  // Leo already has a list, so the copy must add to his names and not replace them. "Mine" has no
  // recordings, so every file in his folder comes from the copy.
  lists.createList("Leo", "Mine", Strings{"a"}, CustomListStore::Origin::Typed);

  ASSERT_EQ(lists.copyList("Maya", "Leo", "Week"), CustomListStore::Result::Done);
  EXPECT_EQ(lists.listNames("Leo"), (Strings{"Mine", "Week"}));
  EXPECT_EQ(lists.record("Leo", "Week"), (Strings{"Week", "cat", "dog", "sun", "hat", "pen"}));
  EXPECT_FALSE(store.hasKey("LeoWeekcorrectCustomWords"));
  EXPECT_TRUE(lists.sampleListNames("Leo").empty());
  int files = 0;
  // The iterator throws if the folder is missing, so the copy must have made it. Each file is
  // loaded, as one that merely exists could be empty or cut short.
  for (const auto& entry : std::filesystem::directory_iterator(folder / "Leo")) {
    ++files;
    const auto copy = loadWav(entry.path(), log);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->frequency(), 16000);
    EXPECT_EQ(copy->frames(), 160u);
  }
  EXPECT_EQ(files, 10);
  EXPECT_TRUE(std::filesystem::exists(folder / "Leo" / "WeekcatwordAudio.wav"));
  EXPECT_TRUE(std::filesystem::exists(folder / "Leo" / "WeekpensentenceAudio.wav"));

  // A second copy does not overwrite or merge; the target's list has to go first.
  EXPECT_EQ(lists.copyList("Maya", "Leo", "Week"), CustomListStore::Result::NameTaken);
}

TEST_F(CustomLists, TheSentencesFileIsReadLineByLineWhateverTheLineEnds) {
  const auto path = lists.sentencesFilePath("Maya", "Animals");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, folder / "MayaAnimalssentences.txt");
  EXPECT_TRUE(lists.sentences("Maya", "Animals").empty()) << "no file yet";
  // Binary mode keeps the line ends as written, where Windows text mode would change them. The
  // stream is a temporary, so the file is closed before it is read.
  std::ofstream(*path, std::ios::binary) << "The cat naps.\r\nA dog barks.\rThe sun is hot.\n\nEnd";
  // "\r\n" ends one line, not two, while the empty line between the two "\n" is kept so that later
  // sentences hold their places. The last line needs no end.
  EXPECT_EQ(lists.sentences("Maya", "Animals"),
            (Strings{"The cat naps.", "A dog barks.", "The sun is hot.", "", "End"}));
}

}  // namespace
}  // namespace quillby

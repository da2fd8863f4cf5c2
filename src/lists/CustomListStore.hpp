#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillby {

class Log;
class PreferenceStore;

// A child's custom word lists as they are kept: every key is the child's name followed, with no
// separator, by the rest, and every value is a string array in the array-preference form.
//
//   child + "customListNames"                    the list names, in the order of creation
//   child + "sampleListNames"                    the names of the lists imported from the samples
//   child + list                                 the record: element 0 the name, then the words
//   child + list + "correctCustomWords"          the words spelled right (custom progress)
//
// Files of a list: the recordings list + word + "wordAudio.wav" / "sentenceAudio.wav" in the child
// folder (data folder / child), and the sentences file child + list + "sentences.txt" in the data
// folder itself.
//
// Names and words become keys and file names, so they are refused where they enter the store:
// every writer below returns false (or a Result saying why) and logs when a list name or a word
// holds a "/" or "\", "..", or a control character, when a list name is empty, and when a list
// name would land on another of the store's keys ("customListNames", "sampleListNames", or a name
// ending in "correctCustomWords", which is another list's progress key). The path functions give
// no path for such names or for a child name that is not a plain folder name. Readers take any
// name, so that what an earlier install stored stays readable. Well-formed names keep the keys
// above exactly. Names and words are compared exactly: "Cat" and "cat" are different lists.
//
// Keys and the sentences file join the child and the list without a separator, so "Ann" + "acat"
// and "Anna" + "cat" would share them: a new list name whose join equals another child's list
// (or another child's list-name keys) is refused as ClashesWithAnotherChild. The children are
// those of the profile slots. Recordings join the list and the word the same way, so list "ab"
// with word "c" and list "a" with word "bc" would share a file: a new word whose join equals
// another of the child's lists + one of its words is refused as ClashesWithAnotherList.
//
// A file name holds at most kLongestFileName bytes of UTF-8. A new list name is refused as
// FileNameTooLong when no word would fit beside it in a recording's name, or when its sentences
// file's name would not fit; a new word when list + word + "sentenceAudio.wav" would not fit.
// New names and words made only of blanks are refused as well (Refused, WordRefused).
class CustomListStore final {
 public:
  enum class Origin { Typed, Scanned, Sample };
  enum class Marks { Remove, Keep };
  enum class Progress { Clear, Keep };
  // Why a list was not made; every refusal has a message for the screen (messageKey).
  enum class Result {
    Done,
    NameTaken,                // the child already has a list of that name
    Refused,                  // the list name is empty, unsafe or spelled like a stored key
    WordRefused,              // a word holds a path separator, ".." or a control character
    TooLong,                  // the name or a word has more than 255 UTF-16 units
    FileNameTooLong,          // a file named after the name (and a word) would not fit (above)
    ClashesWithAnotherChild,  // child + name is another child's list (see above)
    ClashesWithAnotherList,   // list + word is another list of the child + one of its words
    NotSaved,                 // the store could not write it
  };
  // The longest name or word the stored form holds, in UTF-16 units.
  static constexpr std::size_t kLongestEntry = 255;
  // The longest file name the file systems hold, in bytes.
  static constexpr std::size_t kLongestFileName = 255;
  // The "Scripts" entry a screen shows for a refusal; empty for Done.
  static std::string_view messageKey(Result result);

  CustomListStore(PreferenceStore& store, Log& log, std::filesystem::path dataFolder);

  static bool isSafeListName(std::string_view name);
  static bool isSafeWord(std::string_view word);

  // Whether `list` can be the name of a new list of `child` (Done), else why not. The new-list
  // screen asks when the name is typed; createList and copyList ask again.
  Result checkNewListName(const std::string& child, std::string_view list) const;
  // Whether every word can be a new word of `child`'s list `list` (Done), else why not: the
  // screens ask when a word is typed or corrected; createList and copyList ask again.
  Result checkWords(const std::string& child, std::string_view list,
                    std::span<const std::string> words) const;

  // Names and sample marks. A missing or unreadable key reads as no names.
  std::vector<std::string> listNames(const std::string& child) const;
  bool saveListNames(const std::string& child, std::span<const std::string> names);
  std::vector<std::string> sampleListNames(const std::string& child) const;
  bool saveSampleListNames(const std::string& child, std::span<const std::string> names);
  bool hasList(const std::string& child, std::string_view name) const;

  // The record (element 0 the name) and its words; a missing record has no words.
  std::vector<std::string> record(const std::string& child, const std::string& list) const;
  // Stores `record` as it is, under child + record[0].
  bool saveRecord(const std::string& child, std::span<const std::string> record);
  static std::vector<std::string> wordsOf(std::span<const std::string> record);

  // Custom progress.
  std::vector<std::string> correctWords(const std::string& child, const std::string& list) const;
  bool saveCorrectWords(const std::string& child, const std::string& list,
                        std::span<const std::string> words);

  // Creating a list: refuses a name the child already has; appends the name, saves the names and
  // the record; a scanned or sample list also gets an empty progress key, a sample list its mark.
  Result createList(const std::string& child, const std::string& list,
                    std::span<const std::string> words, Origin origin);
  // Changing the words of a list: saves the new record and, unless kept, empties the progress.
  bool replaceWords(const std::string& child, const std::string& list,
                    std::span<const std::string> words, Progress progress);
  // Deleting a list: removes its name (and, unless kept, its sample mark), saves both arrays and
  // an empty progress key. The record, recordings and sentences file stay.
  bool deleteList(const std::string& child, const std::string& list, Marks marks = Marks::Remove);
  // Copying a list to another child: the name and the record as they are (no progress, no mark),
  // and each word and sentence recording that exists, rewritten into the target's folder.
  Result copyList(const std::string& fromChild, const std::string& toChild,
                  const std::string& list);

  // Files; nullopt when a name could change where the path points.
  std::optional<std::filesystem::path> childFolder(const std::string& child) const;
  std::optional<std::filesystem::path> wordRecordingPath(const std::string& child,
                                                         const std::string& list,
                                                         const std::string& word) const;
  std::optional<std::filesystem::path> sentenceRecordingPath(const std::string& child,
                                                             const std::string& list,
                                                             const std::string& word) const;
  std::optional<std::filesystem::path> sentencesFilePath(const std::string& child,
                                                         const std::string& list) const;
  // The sentences file's lines (ended by a line feed, a carriage return or both); line k is the
  // sentence of word k + 1 of the record. A missing file has no lines.
  std::vector<std::string> sentences(const std::string& child, const std::string& list) const;

 private:
  bool refuseUnsafe(std::string_view list, std::span<const std::string> words) const;
  bool clashesWithAnotherChild(const std::string& child, std::string_view list) const;
  std::vector<std::string> recordingNamesOfOtherLists(const std::string& child,
                                                      std::string_view list) const;
  std::optional<std::filesystem::path> recordingPath(const std::string& child,
                                                     const std::string& list,
                                                     const std::string& word,
                                                     std::string_view suffix) const;
  void copyRecording(const std::optional<std::filesystem::path>& from,
                     const std::optional<std::filesystem::path>& to) const;

  PreferenceStore& store_;
  Log& log_;
  std::filesystem::path dataFolder_;
};

// The row label: the name, "\n ", the percent and the "% Completed" text.
std::string customListLabel(std::string_view list, int percent, std::string_view completedText);

}  // namespace quillby

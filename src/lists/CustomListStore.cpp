/*
 * Keeps children's word lists in the preference store and works out the names of the recording and
 * sentence files that go with them. Keys are plain joins: child + list holds the record (the
 * list's name, then its words), and fixed endings mark the name arrays and the progress. Nothing
 * separates the parts, so two different pairs can join to the same key or file name. That is why
 * createList and copyList run checkNewListName and then checkWords before they write. Preference
 * writes that belong together share one transaction; recordings are copied only after it has
 * succeeded.
 */
#include "lists/CustomListStore.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/ChildNames.hpp"
#include "platform/audio/WavFile.hpp"
#include "platform/engine/Log.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/text/CaseMapping.hpp"
#include "platform/text/Utf16.hpp"

namespace quillby {
namespace {

constexpr std::string_view kNames = "customListNames";
constexpr std::string_view kSampleNames = "sampleListNames";
constexpr std::string_view kProgress = "correctCustomWords";
constexpr std::string_view kWordRecording = "wordAudio.wav";
constexpr std::string_view kSentenceRecording = "sentenceAudio.wav";
constexpr std::string_view kSentencesFile = "sentences.txt";
// The longest ending a file named after a list and a word gets.
constexpr std::size_t kLongestRecordingEnding =
    std::max(kWordRecording.size(), kSentenceRecording.size());
// The shortest word, in bytes.
constexpr std::size_t kShortestWord = 1;

// Reads the text as UTF-8 bytes. Other bytes from 0x80 up pass, so "é" (C3 A9) is accepted.
bool hasControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Plain char may be signed; without the cast a byte such as 0xC3 would be negative and count
    // as below 0x20.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    // U+0080 to U+009F, the second block of control characters.
    if (byte == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Counts UTF-16 units, while fitsFileName counts bytes: "é" is one unit but two bytes, so passing
// one limit says nothing about the other.
bool tooLong(std::string_view text) {
  return utf16Length(text) > CustomListStore::kLongestEntry;
}

bool fitsFileName(std::size_t bytes) {
  return bytes <= CustomListStore::kLongestFileName;
}

bool onlyBlanks(std::string_view text) {
  return trimText(text).empty();
}

}  // namespace

CustomListStore::CustomListStore(PreferenceStore& store, Log& log, std::filesystem::path dataFolder)
    : store_(store), log_(log), dataFolder_(std::move(dataFolder)) {}

// Words become part of file names, so separators are refused, and ".." is refused anywhere, even
// inside "a..b". An empty word passes here; checkWords turns it away as blank.
bool CustomListStore::isSafeWord(std::string_view word) {
  return word.find_first_of("/\\") == std::string_view::npos &&
         word.find("..") == std::string_view::npos && !hasControlCharacter(word);
}

// The reserved spellings protect other keys of the same child. A list called "customListNames"
// would put its record over the array of names, and "Week1correctCustomWords" would share its key
// with the progress of "Week1".
bool CustomListStore::isSafeListName(std::string_view name) {
  return !name.empty() && isSafeWord(name) && name != kNames && name != kSampleNames &&
         !endsWith(name, kProgress);
}

// True means refused, so callers stop on true. The first offence is logged and ends the check;
// with no words given, only the list name is tested.
bool CustomListStore::refuseUnsafe(std::string_view list,
                                   std::span<const std::string> words) const {
  if (!isSafeListName(list)) {
    log_.error(
        "A list name was refused: it is empty, holds a path separator, \"..\" or a control "
        "character, or is spelled like another stored key");
    return true;
  }
  for (const std::string& word : words)
    if (!isSafeWord(word)) {
      log_.error(
          "A word of a list was refused: it holds a path separator, \"..\" or a control "
          "character");
      return true;
    }
  return false;
}

std::string_view CustomListStore::messageKey(Result result) {
  switch (result) {
    case Result::Done:
      return "";
    case Result::NameTaken:
      return "You have already used that list name";
    case Result::Refused:
      return "listNameRefused";
    case Result::WordRefused:
      return "wordRefused";
    case Result::TooLong:
      return "listEntryTooLong";
    case Result::FileNameTooLong:
      return "listFileNameTooLong";
    case Result::ClashesWithAnotherChild:
      return "listNameClash";
    case Result::ClashesWithAnotherList:
      return "listWordClash";
    case Result::NotSaved:
      return "listNotSaved";
  }
  // Each case returns, so only a value outside the enumerators gets here. Leaving out a default
  // label lets compilers warn when a new Result has no case.
  return "";
}

// Returns the first failure found. The tests on the text alone come before those that read the
// store, and hasList comes before the clash test, so a name the child already uses is reported as
// taken.
CustomListStore::Result CustomListStore::checkNewListName(const std::string& child,
                                                          std::string_view list) const {
  if (refuseUnsafe(list, {})) return Result::Refused;
  if (onlyBlanks(list)) {
    log_.error("A list name was refused: it is made only of blanks");
    return Result::Refused;
  }
  if (tooLong(list)) return Result::TooLong;
  // Even a one-byte word must leave room for the longer ending: list + 1 + 17 bytes for
  // "sentenceAudio.wav". The child's name counts only in the second test, because recordings lie
  // in the child's folder while the sentences file carries the child in its own name.
  if (!fitsFileName(list.size() + kShortestWord + kLongestRecordingEnding) ||
      !fitsFileName(child.size() + list.size() + kSentencesFile.size()))
    return Result::FileNameTooLong;
  if (hasList(child, list)) return Result::NameTaken;
  if (clashesWithAnotherChild(child, list)) {
    log_.error("A list name was refused: joined to the child's name it is another child's list");
    return Result::ClashesWithAnotherChild;
  }
  return Result::Done;
}

// Expects a list name that has already been checked; only the words and their joins with it are
// tested. No words at all gives Done.
CustomListStore::Result CustomListStore::checkWords(const std::string& child, std::string_view list,
                                                    std::span<const std::string> words) const {
  // Collected once before the loop, since it reads the record of each other list of the child.
  const std::vector<std::string> taken = recordingNamesOfOtherLists(child, list);
  for (const std::string& word : words) {
    if (!isSafeWord(word) || onlyBlanks(word)) {
      log_.error(
          "A word of a list was refused: it is made only of blanks, or holds a path separator, "
          "\"..\" or a control character");
      return Result::WordRefused;
    }
    if (tooLong(word)) return Result::TooLong;
    // checkNewListName allowed for a one-byte word only, so the real length is tested here.
    if (!fitsFileName(list.size() + word.size() + kLongestRecordingEnding))
      return Result::FileNameTooLong;
    // List "cat" with word "nip" and list "catn" with word "ip" both give "catnip", and the two
    // words would share one recording file.
    if (std::find(taken.begin(), taken.end(), std::string(list) + word) != taken.end()) {
      log_.error("A word was refused: joined to its list it names another list's recordings");
      return Result::ClashesWithAnotherList;
    }
  }
  return Result::Done;
}

// List + word of every word of the child's lists other than `list`: the names their recordings
// start with.
std::vector<std::string> CustomListStore::recordingNamesOfOtherLists(const std::string& child,
                                                                     std::string_view list) const {
  std::vector<std::string> joined;
  for (const std::string& other : listNames(child)) {
    // The list's own words are left out; otherwise replacing its words would clash with the ones
    // already stored.
    if (other == list) continue;
    for (const std::string& word : wordsOf(record(child, other))) joined.push_back(other + word);
  }
  return joined;
}

// Another child D shares the keys when child + list = D + rest and rest is one of D's lists or
// one of D's list-name keys.
bool CustomListStore::clashesWithAnotherChild(const std::string& child,
                                              std::string_view list) const {
  // For child "Ann" and list "aBirds" the join is "AnnaBirds". With another child "Anna" the rest
  // is "Birds", and if Anna has a list of that name both records would use one key.
  const std::string joined = child + std::string(list);
  for (const std::string& other : storedChildNames(store_)) {
    // A name as long as the join or longer is skipped, so the rest is never empty. The child
    // itself is skipped because hasList and isSafeListName cover its own keys.
    if (other == child || other.size() >= joined.size() || !joined.starts_with(other)) continue;
    const std::string rest = joined.substr(other.size());
    if (rest == kNames || rest == kSampleNames || hasList(other, rest)) return true;
  }
  return false;
}

std::vector<std::string> CustomListStore::listNames(const std::string& child) const {
  return ArrayPrefs(store_, log_).getStringArray(child + std::string(kNames));
}

// The whole array is tested before anything is written, so one refused name blocks the save.
// createList and copyList pass the stored names along with the new one, so an older name that no
// longer passes makes them return NotSaved.
bool CustomListStore::saveListNames(const std::string& child, std::span<const std::string> names) {
  for (const std::string& name : names)
    if (refuseUnsafe(name, {})) return false;
  return ArrayPrefs(store_, log_).setStringArray(child + std::string(kNames), names);
}

std::vector<std::string> CustomListStore::sampleListNames(const std::string& child) const {
  return ArrayPrefs(store_, log_).getStringArray(child + std::string(kSampleNames));
}

bool CustomListStore::saveSampleListNames(const std::string& child,
                                          std::span<const std::string> names) {
  for (const std::string& name : names)
    if (refuseUnsafe(name, {})) return false;
  return ArrayPrefs(store_, log_).setStringArray(child + std::string(kSampleNames), names);
}

// Compares bytes exactly, so "Week1" and "week1" are two lists.
bool CustomListStore::hasList(const std::string& child, std::string_view name) const {
  const auto names = listNames(child);
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> CustomListStore::record(const std::string& child,
                                                 const std::string& list) const {
  return ArrayPrefs(store_, log_).getStringArray(child + list);
}

// The key is built from the record's first entry, so the name inside a record and the key it is
// stored under cannot differ.
bool CustomListStore::saveRecord(const std::string& child, std::span<const std::string> record) {
  // Must come first: front and subspan(1) below need at least one entry.
  if (record.empty()) {
    log_.error("A list record without its name was not saved");
    return false;
  }
  if (refuseUnsafe(record.front(), record.subspan(1))) return false;
  return ArrayPrefs(store_, log_).setStringArray(child + record.front(), record);
}

// A record that is empty or holds only its name has no words; the early return also keeps begin()
// + 1 within the range.
std::vector<std::string> CustomListStore::wordsOf(std::span<const std::string> record) {
  if (record.size() < 2) return {};
  return {record.begin() + 1, record.end()};
}

std::vector<std::string> CustomListStore::correctWords(const std::string& child,
                                                       const std::string& list) const {
  return ArrayPrefs(store_, log_).getStringArray(child + list + std::string(kProgress));
}

// Replaces the stored progress as a whole; passing no words resets it.
bool CustomListStore::saveCorrectWords(const std::string& child, const std::string& list,
                                       std::span<const std::string> words) {
  if (refuseUnsafe(list, words)) return false;
  return ArrayPrefs(store_, log_).setStringArray(child + list + std::string(kProgress), words);
}

CustomListStore::Result CustomListStore::createList(const std::string& child,
                                                    const std::string& list,
                                                    std::span<const std::string> words,
                                                    Origin origin) {
  // Both checks run before the transaction, so a refusal returns its own reason and writes
  // nothing.
  if (const Result name = checkNewListName(child, list); name != Result::Done) return name;
  if (const Result checked = checkWords(child, list, words); checked != Result::Done)
    return checked;
  std::vector<std::string> names = listNames(child);
  std::vector<std::string> record{list};
  record.insert(record.end(), words.begin(), words.end());
  names.push_back(list);
  // The record, the name and the marks land together or not at all.
  const bool saved = store_.transactionIf([&] {
    if (!saveRecord(child, record) || !saveListNames(child, names)) return false;
    // A typed list writes no progress, while the other origins start with an empty array. Only a
    // sample goes on to add its name to the sample marks.
    if (origin != Origin::Typed && !saveCorrectWords(child, list, {})) return false;
    if (origin != Origin::Sample) return true;
    std::vector<std::string> marks = sampleListNames(child);
    marks.push_back(list);
    return saveSampleListNames(child, marks);
  });
  return saved ? Result::Done : Result::NotSaved;
}

// The name array is not touched, so the list keeps its place. With Progress::Keep the stored
// correct words stay as they are, including any that the new words no longer contain.
bool CustomListStore::replaceWords(const std::string& child, const std::string& list,
                                   std::span<const std::string> words, Progress progress) {
  std::vector<std::string> record{list};
  record.insert(record.end(), words.begin(), words.end());
  return store_.transactionIf([&] {
    return saveRecord(child, record) &&
           (progress == Progress::Keep || saveCorrectWords(child, list, {}));
  });
}

// The list vanishes because its name leaves the array that listNames and hasList read. The record
// under child + list and the recordings are not removed here; the progress is emptied, so a later
// list of the same name does not inherit it.
bool CustomListStore::deleteList(const std::string& child, const std::string& list, Marks marks) {
  std::vector<std::string> names = listNames(child);
  // Removes each equal entry, so a name stored twice goes completely; an absent name leaves the
  // array unchanged and is no failure.
  std::erase(names, list);
  std::vector<std::string> samples = sampleListNames(child);
  // Without Marks::Remove the sample marks are written back unchanged.
  if (marks == Marks::Remove) std::erase(samples, list);
  // The remaining names were accepted when they were stored; they are written back as they are.
  ArrayPrefs prefs(store_, log_);
  const std::vector<std::string> none;
  return store_.transactionIf([&] {
    return prefs.setStringArray(child + std::string(kNames), names) &&
           prefs.setStringArray(child + std::string(kSampleNames), samples) &&
           prefs.setStringArray(child + list + std::string(kProgress), none);
  });
}

// Takes over the words and their recordings, but neither the progress nor the sample mark. Copying
// a listed name to the same child ends as NameTaken.
CustomListStore::Result CustomListStore::copyList(const std::string& fromChild,
                                                  const std::string& toChild,
                                                  const std::string& list) {
  const std::vector<std::string> copied = record(fromChild, list);
  if (const Result name = checkNewListName(toChild, list); name != Result::Done) return name;
  if (const Result checked = checkWords(toChild, list, wordsOf(copied)); checked != Result::Done)
    return checked;
  std::vector<std::string> names = listNames(toChild);
  names.push_back(list);
  const bool saved = store_.transactionIf([&] {
    // saveRecord refuses an empty record, so a source without one is skipped here and only the
    // name is added.
    return saveListNames(toChild, names) && (copied.empty() || saveRecord(toChild, copied));
  });
  // Recordings follow only after the save, so a failed one leaves no copied files behind. From
  // here the result is Done even if a recording is absent or cannot be copied.
  if (!saved) return Result::NotSaved;
  for (const std::string& word : wordsOf(copied)) {
    copyRecording(wordRecordingPath(fromChild, list, word), wordRecordingPath(toChild, list, word));
    copyRecording(sentenceRecordingPath(fromChild, list, word),
                  sentenceRecordingPath(toChild, list, word));
  }
  return Result::Done;
}

void CustomListStore::copyRecording(const std::optional<std::filesystem::path>& from,
                                    const std::optional<std::filesystem::path>& to) const {
  std::error_code error;
  // With the error code, exists returns false instead of throwing, so a path that cannot be
  // examined is treated like a word without a recording.
  if (!from || !to || !std::filesystem::exists(*from, error)) return;
  // Read and written again as audio, so the copy is a clean 16-bit file at the same rate.
  if (const auto clip = loadWav(*from, log_)) saveWav(*to, *clip, log_);
}

std::optional<std::filesystem::path> CustomListStore::childFolder(const std::string& child) const {
  if (!isSafeChildName(child)) return std::nullopt;
  return dataFolder_ / child;
}

// Tests each part before joining, since a separator in one would lead out of the child's folder.
// "Week1", "cat" and "wordAudio.wav" give "Week1catwordAudio.wav" there; a refused part gives no
// path.
std::optional<std::filesystem::path> CustomListStore::recordingPath(const std::string& child,
                                                                    const std::string& list,
                                                                    const std::string& word,
                                                                    std::string_view suffix) const {
  const auto folder = childFolder(child);
  if (!folder || !isSafeListName(list) || !isSafeWord(word)) return std::nullopt;
  return *folder / (list + word + std::string(suffix));
}

std::optional<std::filesystem::path> CustomListStore::wordRecordingPath(
    const std::string& child, const std::string& list, const std::string& word) const {
  return recordingPath(child, list, word, kWordRecording);
}

std::optional<std::filesystem::path> CustomListStore::sentenceRecordingPath(
    const std::string& child, const std::string& list, const std::string& word) const {
  return recordingPath(child, list, word, kSentenceRecording);
}

// This file lies directly in the data folder, not in the child's, so the child's name is part of
// the file name to keep children apart.
std::optional<std::filesystem::path> CustomListStore::sentencesFilePath(
    const std::string& child, const std::string& list) const {
  if (!isSafeChildName(child) || !isSafeListName(list)) return std::nullopt;
  return dataFolder_ / (child + list + std::string(kSentencesFile));
}

// An unusable name and a file that cannot be opened both give an empty result, without a log
// entry.
std::vector<std::string> CustomListStore::sentences(const std::string& child,
                                                    const std::string& list) const {
  const auto path = sentencesFilePath(child, list);
  if (!path) return {};
  // Binary mode keeps "\r\n" as it is on every platform, so the splitting below sees the same
  // bytes everywhere.
  std::ifstream in(*path, std::ios::binary);
  if (!in) return {};
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Empty lines in the middle are kept, which holds later sentences at their index: "a\r\n\r\nb"
  // gives "a", "" and "b". A line end at the very end adds no extra empty entry.
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // "\r\n" counts as one line end, a lone "\r" or "\n" as one too. compare stops at the end of
    // the text, so a final "\r" is no problem.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// Puts nothing between the number and completedText, so any sign or space must come with that
// text: "Week1", 40 and "% done" give "Week1", a line break and " 40% done". The percentage is not
// limited to a range.
std::string customListLabel(std::string_view list, int percent, std::string_view completedText) {
  return std::string(list) + "\n " + std::to_string(percent) + std::string(completedText);
}

}  // namespace quillby

// The spelling test screen's word and sentence playback: a custom list's own recordings first,
// then its sentences file and the definitions for a missing sentence, and speech otherwise.

#include <filesystem>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/audio/WavFile.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Log.hpp"
#include "platform/speech/DeviceVoice.hpp"
#include "platform/text/CaseMapping.hpp"
#include "spelling/WordDraws.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {

// Speaks the current word and its sentence, choosing between a recording, the cloud voice and the
// device voice. PlayWord and PlaySentence use onProvidedList to tell provided material from
// custom; a game counts as provided while currentCorrectProvidedWordsString is not empty. For
// custom material outside the crossword, a recording in the child's folder wins, and otherwise the
// text goes to SynthesizeButtonOnClickHandler or straight to the device voice. The selected child,
// list and game number come from shared static state.
bool spellingTest::onProvidedList() const {
  const Activity now = activity();
  return now == Activity::ProvidedTest ||
         (now == Activity::Game && !spellingLists::currentCorrectProvidedWordsString.empty());
}

// Outside a game the answer is kPlainTest, so a gameNumber left from an earlier game cannot steer
// a typed test.
int spellingTest::game() const {
  return activity() == Activity::Game ? testOrPractice::gameNumber : gameSelected::kPlainTest;
}

void spellingTest::takeSlot(const std::vector<std::string>& from, int slot, std::string& into) {
  // A slot outside the list leaves the target as it was: with 3 entries, slots 0 to 2 are copied,
  // while -1 and 3 change nothing. The sign is checked first because the cast would turn -1 into a
  // huge index.
  if (slot >= 0 && slot < static_cast<int>(from.size()))
    into = from[static_cast<std::size_t>(slot)];
}

// Plays a recording of the current custom list from the child folder. A file that is missing
// or cannot be read plays nothing, and the caller speaks instead.
bool spellingTest::playRecording(const std::optional<std::filesystem::path>& file) {
  // With an error_code, exists() reports a failed check as false instead of throwing, so it counts
  // as no recording.
  std::error_code ignored;
  if (!file || !std::filesystem::exists(*file, ignored)) return false;
  auto clip = loadWav(*file, *services().log);
  if (!clip) {
    services().log->error("A recording could not be read; the text is spoken instead");
    return false;
  }
  component<AudioSource>("audioData").play(std::make_shared<const AudioClip>(std::move(*clip)));
  services().log->info("Playing the recording " + file->filename().string());
  return true;
}

void spellingTest::PlayWord() {
  focusWordInput();
  // Set before the text is handed on: speakInCloud asks for slow speech only when both this and
  // slowSpeakOn are true.
  speakingWord = true;
  // The crossword speaks the word as it stands, with no slot lookup and no search for a recording.
  if (game() == gameSelected::kCrossword) {
    SynthesizeButtonOnClickHandler(word);
    return;
  }
  const bool offline = !online();
  if (!onProvidedList()) {
    // A game takes the word from its list at wordCount; a typed test already set it when the word
    // was drawn.
    if (activity() == Activity::Game) takeSlot(currentList, wordCount, word);
    const CustomListStore store(*services().prefs, *services().log, services().dataFolder);
    if (playRecording(store.wordRecordingPath(login::selectedChild,
                                              customSpellingLists::selectedList, word))) {
      show("internetAccess", false);
      return;
    }
    // The synth choice and a lost connection both end at the device voice, but only the lost
    // connection hides the voice button and raises the notice.
    if (currentvoicestring == "synth" || offline) {
      if (offline) {
        show("changeVoiceButton", false);
        show("internetAccess", true);
      }
      services().voice->speak(word);
      return;
    }
    SynthesizeButtonOnClickHandler(word);
    show("internetAccess", false);
    return;
  }
  // Has to run before anything is spoken, because it also sets the word from the current slot.
  if (game() == gameSelected::kWordSearch) showWordSearchPicture();
  if (currentvoicestring == "synth" || offline) {
    if (offline) show("changeVoiceButton", false);
    services().voice->speak(word);
    if (offline) {
      show("internetAccess", true);
      show("playDefinitionButton", false);
    }
    return;
  }
  // The definition button stays hidden until definitions can be spoken (see updateVoiceButtons).
  if (game() != gameSelected::kPopTheBalloons) {
    show("changeVoiceButton", true);
    show("internetAccess", false);
  }
  SynthesizeButtonOnClickHandler(word);
}

// Word search on a provided level: the word of the slot and its picture, named by the default
// data in the locales whose pictures are named so, else by the word itself.
void spellingTest::showWordSearchPicture() {
  takeSlot(currentList, wordCount, word);
  std::string picture = word;
  static const std::vector<std::string> kPictureNamedLocales{"sv_SE", "fr_FR", "es_ES", "de_DE"};
  if (contains(kPictureNamedLocales, login::localeVal)) {
    // Emptied first, so that a slot without an image name gives no picture rather than one looked
    // up by the word.
    picture.clear();
    takeSlot(currentListImageNames, wordCount, picture);
  }
  showPicture(picture, "wordSearchImage");
}

void spellingTest::PlaySentence() {
  focusWordInput();
  if (onProvidedList() || choice::testSelected == "challenge") {
    // The two games keep their place differently: word search by wordCount, the crossword by
    // crosswordindex.
    if (game() == gameSelected::kWordSearch) takeSlot(currentSentence, wordCount, sentence);
    if (game() == gameSelected::kCrossword) takeSlot(currentSentence, crosswordindex, sentence);
    // Preschool entries have their sentence cleared in takeProvidedEntry, so there may be nothing
    // to say.
    if (sentence.empty()) return;
    if (currentvoicestring != "synth" && online())
      SynthesizeButtonOnClickHandler(sentence);
    else
      services().voice->speak(sentence);
    return;
  }
  const CustomListStore store(*services().prefs, *services().log, services().dataFolder);
  const std::string& child = login::selectedChild;
  const std::string& list = customSpellingLists::selectedList;
  // The recording is found by the word, not by the sentence text, so it plays whether or not a
  // sentences file exists.
  if (playRecording(store.sentenceRecordingPath(child, list, word))) return;
  const auto file = store.sentencesFilePath(child, list);
  std::error_code ignored;
  const bool sentencesFile = file && std::filesystem::exists(*file, ignored);
  if (activity() == Activity::Game) {
    if (sentencesFile) {
      // A game finds its sentence by the word, offered as written and in lower case, whereas the
      // typed test below goes by position.
      if (auto found = customSentenceIn(currentSentence, word, toLowerText(word)))
        sentence = *found;
      SynthesizeButtonOnClickHandler(sentence);
      return;
    }
    // Without a sentences file, the first definitions entry for the word gives the text from field
    // 2; entries of a provided level have theirs in field 1.
    for (const auto& entry : login::definitionWords)
      if (wordOf(entry) == word) {
        sentence = fieldOf(entry, 2);
        SynthesizeButtonOnClickHandler(sentence);
        return;
      }
    services().voice->speak(scripts("No sentence recorded"));
    return;
  }
  if (sentencesFile) {
    // In a typed test the words and sentences share one order, so wordCount is the slot for both.
    takeSlot(currentSentence, wordCount, sentence);
    SynthesizeButtonOnClickHandler(sentence);
    return;
  }
  for (const auto& entry : login::definitionWords) {
    if (wordOf(entry) != word) continue;
    const std::string example = fieldOf(entry, 2);
    if (!example.empty()) {
      SynthesizeButtonOnClickHandler(example);
      return;
    }
    SynthesizeButtonOnClickHandler(scripts("no definition found"));
  }
  services().voice->speak(scripts("No sentence recorded"));
}

}  // namespace quillby

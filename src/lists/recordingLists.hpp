#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/ListRecorder.hpp"
#include "platform/engine/Behaviour.hpp"

namespace quillby {

class InputField;

// The new-list screen: a parent names a new list for the selected child, then types one word
// after another and records each word and an example sentence for it; finishing saves the list
// and opens the custom-lists screen. Opened from the list editor, it adds words to the current
// custom list instead. The choice panel also leads to scanning a printed list and to the sample
// lists once those screens exist.
class recordingLists final : public Behaviour {
 public:
  // App state.
  static inline std::vector<std::string> currentList;  // element 0 the name, then the words

  static void resetAppState() { currentList.clear(); }

  recordingLists();
  void start() override;
  void onDestroy() override;

  // The choice panel.
  void manualClicked();
  void scanClicked();
  void addSampleList();
  void closeAlert();
  void closeNoCamera();

  // The name and the words.
  void doneClicked();
  void recordWordClicked();
  void stoprecordWordClicked();
  void recordSentenceClicked();
  void stoprecordSentenceClicked();
  void skipRecording();
  void finishListButtonClicked();

  // Leaving.
  void menuClicked();
  void changeUser();

  int wordCounter = 0;
  std::string word;
  std::string listName;
  bool scanning = false;

 private:
  // What the screen offers at each moment; one step's controls are shown at a time.
  enum class Step { Choosing, Typing, WordTyped, RecordingWord, WordRecorded, RecordingSentence };
  void showStep(Step step);
  void arrangeChoices();
  void showAlert(std::string_view table, std::string_view key);
  void showNoAccess(std::string_view key);
  void selectField();
  void setPlaceholder(std::string_view table, std::string_view key);
  void wordEntered(const std::string& typed);
  void nameEntered(const std::string& typed);
  void addWordToList();
  std::string joinedWords() const;
  // The camera choices: scanning or the sample lists, opened when the camera may be used.
  bool cameraChoiceAllowed(std::string_view button);
  void openScanForName();

  InputField* field_ = nullptr;
  std::optional<ListRecorder> recorder_;
  bool addingWords_ = false;
  // A camera choice was tapped before the first answer on whether the internet can be reached.
  bool awaitingReachability_ = false;
  // The record's length when the screen opened: finishing is offered once a word was added.
  std::size_t entriesAtStart_ = 1;
};

}  // namespace quillby

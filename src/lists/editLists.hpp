#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/ListRecorder.hpp"
#include "platform/engine/Behaviour.hpp"

namespace quillby {

class InputField;
class ScrollView;

// The list editor: the words of the current custom list, one per row, where a parent corrects or
// deletes a word, records a new example sentence for a word, adds words (on the new-list screen)
// or deletes the whole list behind the parental gate and a question. A word the language's word
// list does not know is red; a word the definitions give an example sentence for has a blue
// sentence button.
class editLists final : public Behaviour {
 public:
  // App state.
  static inline std::vector<std::string> currentCustomSpellingListWords;  // the working copy
  static inline std::vector<std::string> correctCustomWordscurrentList;
  static inline bool fromaddword = false;

  static void resetAppState() {
    currentCustomSpellingListWords.clear();
    correctCustomWordscurrentList.clear();
    fromaddword = false;
  }

  // The entries of `record` without repeats, the first of each kept (exact comparison; element 0,
  // the list name, takes part, so a word spelled like the name goes).
  static std::vector<std::string> withoutRepeats(const std::vector<std::string>& record);

  editLists();
  void start() override;
  void onDestroy() override;

  // Rows.
  void deleteWord(GameObject& button);
  void editingWord(GameObject& button);
  void addSentence(GameObject& button);

  // Correcting a word.
  void finishEditing();
  void canceledit();

  // A sentence recording.
  void recordSentenceClicked();
  void stoprecordSentenceClicked();
  void cancelSentence();

  // The list.
  void addWord();
  void deleteAlert();
  void deleteList();

  // Leaving and closing panels.
  void backClicked();
  void menuClicked();
  void changeUser();
  void closeNoCamera();
  void closeAlert();
  void closeEditAlert();

  std::vector<std::string> sentencesAdded;
  std::string word;
  int wordNumber = 0;
  bool useCallbacks = false;

 private:
  // After a word is deleted every word whose sentence was not recorded in this visit offers a
  // recording again; otherwise only words without a sentence recording do.
  enum class Rebuild { Marks, AfterDeletion };
  // What the delete question, once a grown-up has passed the gate, deletes.
  enum class Deletion { None, List, LastWord };
  void buildRows(Rebuild rebuild);
  void bindRow(GameObject& row, std::size_t index, Rebuild rebuild);
  bool hasSentenceRecording(const std::string& entry) const;
  static bool definitionsHaveSentence(std::string_view entry);
  std::size_t entryOf(GameObject& button);
  void showRowView(bool shown);
  void showMessage(std::string_view table, std::string_view key);
  void showAlertPanel(const std::string& safeButton);
  void setSafeButton(const std::string& safeButton);
  void askToDelete(Deletion deletion, std::string_view question);
  void deleteWholeList();
  void deleteLastWord();
  void showRecordButton(bool record);
  bool saveWorkingCopy();

  ScrollView* rows_ = nullptr;
  InputField* editField_ = nullptr;
  std::optional<ListRecorder> recorder_;
  Deletion pendingDeletion_ = Deletion::None;
};

}  // namespace quillby

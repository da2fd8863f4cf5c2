#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

class CustomListStore;
class ScrollView;

// The custom-lists screen: the selected child's own lists, one row each with its progress. A row
// starts its list (through the list action screen), and its options delete it (after a grown-up
// answers the parental gate), open it in the list editor, show its results or copy it with its
// recordings to another child. The screen also leads to the new-list screen and the sample lists,
// and shares a picture of itself behind the parental gate. Its app-state fields carry the current
// custom list to the list action screen, the spelling test, the games and the results.
class customSpellingLists final : public Behaviour {
 public:
  // The current list's name: the key part of its record, progress key and recording files.
  static inline std::string selectedList;
  // The current list's record: element 0 the name, the words from element 1.
  static inline std::vector<std::string> currentCustomSpellingListWords;
  // The current list's words spelled right (its custom-progress key).
  static inline std::vector<std::string> correctCustomWordscurrentList;
  // Working copies of the child's list names and sample marks, and a copy target's names.
  static inline std::vector<std::string> customListNames;
  static inline std::vector<std::string> sampleListNames;
  static inline std::vector<std::string> otherusercustomListNames;

  static void resetAppState() {
    selectedList.clear();
    currentCustomSpellingListWords.clear();
    correctCustomWordscurrentList.clear();
    customListNames.clear();
    sampleListNames.clear();
    otherusercustomListNames.clear();
  }

  // With this many lists or more, adding one asks the store for a review first.
  static constexpr std::size_t kListsBeforeReview = 4;

  customSpellingLists();
  void start() override;
  void update() override;

  // A row's buttons; each is given the button pressed, whose row says which list it is.
  void listSelected(GameObject& button);
  void seeOptions(GameObject& button);
  void deleteList(GameObject& button);
  void editList(GameObject& button);
  void viewResults(GameObject& button);
  void copyList(GameObject& button);
  // A profile button of the copy panel.
  void copylisttouser(GameObject& button);

  // The alerts.
  void okToEdit();
  void cancelEdit();
  void closeAlertClicked();
  void closeusersAlertClicked();
  void noMailConfiguredAlert();
  void confirmDelete();
  void keepList();

  // Sharing the progress as a picture of the screen.
  void checkWithParentsToShare();
  void checkWithParentsToEmail();
  void sendEmail();

  // Ways out.
  void addList();
  void addSampleList();
  void gotoAvatarStore();
  void backClicked();
  void changeUser();

  // The screen capture shared: data folder + "Screenshot.png".
  std::filesystem::path tempPath;
  // A capture was asked for and is not shared yet.
  bool takingScreenshot = false;

 private:
  CustomListStore store() const;
  ScrollView& listView();
  void buildRows();
  void bindRow(GameObject& row, std::size_t index);
  void showOptions(GameObject& row, bool shown);
  // The list of the row holding `button`, or null (and a scene error) outside a row.
  const std::string* listOfRow(GameObject& button);
  void loadCurrentList(const std::string& list);
  void showAlert(const std::string& text, const std::string& yes,
                 void (customSpellingLists::*onYes)(), const std::string& no);
  void guard(GameObject& panel);
  void askToShare(const std::string& question);
  Routine captureScreen();
  void shareScreenshot();
  std::string scripts(const std::string& key) const;
  std::string ui(const std::string& key) const;

  std::string listToDelete_;
  // Whether the list editor and the results are built (asked once, not for every row).
  bool canEdit_ = false;
  bool canShowResults_ = false;
};

}  // namespace quillby

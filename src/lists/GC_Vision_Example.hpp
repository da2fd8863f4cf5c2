#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lists/CustomListStore.hpp"
#include "platform/engine/Behaviour.hpp"

namespace quillby {

class RecognitionCall;
class TextRecognition;
struct RecognisedTexts;

// The scan: the child's scan photo goes to the cloud text recognition, the recognised text is cut
// into words (scannedWords) and saved as the words of the list being made, and the list editor
// opens for the parent to correct them (or, after a sample import, the custom-lists screen).
// A failure or a photo without text leaves the list unsaved and offers the photo button again.
class GC_Vision_Example final : public Behaviour {
 public:
  GC_Vision_Example();
  ~GC_Vision_Example() override;
  void start() override;

  void AnnotateButtonOnClickHandler();
  void ChooseImageButtonOnClickHandler();
  void closeScanning();
  void close();

  std::string language;
  bool _isWaitingForResponse = false;

  // The list record being built: the name, then the words.
  static inline std::vector<std::string> currentList;
  // The list editor was opened by a scan (the editor reads and clears it).
  static inline bool fromScannedList = false;
  // The scan was started by a sample-list import, which ends on the custom-lists screen.
  static inline bool fromSampleList = false;

  static void resetAppState() {
    currentList.clear();
    fromScannedList = false;
    fromSampleList = false;
  }

 private:
  Routine awaitAnswer(std::shared_ptr<RecognitionCall> call);
  void succeeded(const RecognisedTexts& answer);
  void failed(const RecognisedTexts& answer);
  CustomListStore::Result saveWords(const std::vector<std::string>& found);
  void setWorking(bool working);
  void showRetry();
  void saveNamesAndLeave();

  std::unique_ptr<TextRecognition> recognition_;
};

}  // namespace quillby

#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/petDisplay.hpp"
#include "games/BalloonSpawner.hpp"
#include "games/CrosswordPlay.hpp"
#include "games/WordGridBuilder.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/speech/CloudVoice.hpp"
#include "spelling/Definitions.hpp"

namespace quillby {

class InputField;
struct PointerEvent;
class DefinitionServices;

// The spelling test screen: the typed test on a provided or custom list, the daily challenge and
// the spelling games all run here on the current word list. The screen draws the run's words,
// speaks each (cloud voice when one is chosen and reachable, else the device voice), judges the
// typed answers, pays coins for full marks and saves the child's progress; the results screen
// reads the run from the statics below.
class spellingTest final : public Behaviour {
 public:
  // App state: outlives the scene; the results screen and the games read it.
  static inline std::string word;
  static inline std::vector<std::string> currentList;
  static inline std::vector<std::string> currentSentence;
  static inline std::vector<std::string> currentListImageNames;
  static inline std::vector<std::string> correctWords;
  static inline std::vector<std::string> currentCustomSpellingListWords;
  static inline int wordSearchWordsCounter = 0;
  // The chosen cloud voice's name, "synth" for the device voice, "notsetyet" before a choice.
  static inline std::string currentvoicestring = "notsetyet";
  static inline bool slowSpeakOn = false;
  static inline bool speakingWord = false;
  static inline int wordsearchwidth = 0, wordsearchheight = 0;
  static inline std::vector<std::string> arrayOfcorrectButtonsSoFar;  // tile tags "row,column"
  static inline int crosswordCounter = 0;
  static inline std::vector<std::string> crossWordWords, acrossWords, downWords;

  static void resetAppState();

  spellingTest();
  void start() override;
  void update() override;
  void onDestroy() override;

  // Run state, fresh with every load of the scene.
  int wordCount = 0;
  int correctCounter = 0;
  std::string sentence;
  std::vector<std::string> charWord;  // the current word's letters (code points)
  double timeCounter = 0;
  int currentTime = 0;
  bool testStarted = false;
  bool gameStarted = false;
  bool wordsearchStarted = false;
  int missingLetter = 0;
  int crosswordindex = 0;  // the crossword word the child chose
  int wordsLeft = 0;
  std::array<std::string, 26> alphabet;
  // Pop the balloons: a letter balloon every 0.6 s, pulled upwards by -9 to -4.
  BalloonSpawner balloons{BalloonRules{0.6, -9, -4}};
  std::vector<std::string> currentTempSentence;
  std::string apiKey;
  std::string stringRefTime;

  // Voice state.
  bool voiceLoaded = false;
  bool changingvoice = false;
  std::string currentLanguage;
  std::vector<CloudVoiceRecord> _voices;
  std::optional<CloudVoiceRecord> _currentVoice;

  // Buttons and fields.
  void startTestClicked();
  void CheckSpelling();
  void NextWordClicked();
  void PlayWord();
  void PlaySentence();
  void backToSpellingLists();
  void closeAlert();
  void menuClicked();
  void changeUser();
  void gotoAvatarStore();
  void gotoResults();
  void viewResults();
  void addCustomList();
  void closeFinisAlert();
  void goToLink();
  void keyboardInfo();
  void closekeyboardInfo();
  void openkeyboard(GameObject& field);
  void rateAppclicked();
  void OnMuteSwitchChanged(int state);
  // Posts the finished daily challenge: right answers and time (capped at 500 s, here too).
  void postChallengeResult();

  // The games (spellingTestGames.cpp).
  void startGameClicked();
  // The chosen game's own instruction on the line above its start button and play buttons.
  void showGameInstructions();
  void wordInputChanged(const std::string& text);
  void setupMultipleChoice();
  void checkAnswer(GameObject& choiceButton);
  void finishWordScramble();
  void playAnotherGame();
  void popTheBalloon(GameObject& balloon);
  void checkBalloonLetter(GameObject& balloon);
  // A letter tile's word is done: the letter-tile panel reports it.
  void wordScrambled();
  // True while the current word is the run's last (the custom run's list keeps one empty slot).
  bool lastWordOfRun() const;
  int correctAnswerPosition = 0;
  int lettertochange = 0;

  // Voices.
  void SynthesizeButtonOnClickHandler(const std::string& text);
  void GetVoicesButtonOnClickHandler();
  void FillVoicesList();
  void VoiceSelectedDropdownOnChangedHandler(int position);
  void selectVoiceLanguage(std::string_view handler);
  void changeVoice();
  void saveVoice();
  void TestTheVoice();
  void exitVoice();
  void setSynthVoice();
  void adjustSpeakingRate();
  void previousVoice();
  void nextVoice();

  // Definitions (spellingTestDefinitions.cpp).
  void getDefinition();

  // Word search and crossword (spellingTestWordGrid.cpp).
  void showHint();
  void skipWord();
  void acrossClicked();
  void downClicked();
  void backspaceClicked();
  // The words laid on the grid, in asking order; empty until the grid is built.
  std::vector<PlacedWord> gridWords() const;
  bool wordHasBeenSkipped = false;
  bool wrongword = false;
  std::vector<std::string> enteredCrosswords;

  // The offered voice names and the one shown; the language list's position.
  const std::vector<std::string>& voiceOptions() const { return voiceOptions_; }
  int voiceOption() const { return voiceOption_; }
  int languagePosition() const { return languagePosition_; }
  bool cloudVoiceInUse() const;

  // Frame time a cloud synthesis may take before the device voice speaks the text instead.
  // Seconds of frame time the cloud voice may take before the device voice speaks instead;
  // the setting "cloudVoicePatienceSeconds" changes it.
  static constexpr double kCloudSpeechPatience = 3.0;
  double cloudSpeechPatience() const;

 private:
  enum class Activity { ProvidedTest, CustomTest, Challenge, Game };
  Activity activity() const;
  bool inGridGame() const;
  bool avatarHidden() const;

  void registerGameHandlers();
  void setUpGameStart();
  void nextGameWord();
  void blankALetter();
  void placeMarkBesideAnswer();
  void showLetterTiles();
  void showBlankedAnswer();
  void showWordOrPicture();
  bool claimJudgement();
  void endScoredGame(int bestTimeCoins);
  void endGameClock();
  bool keepBestTime();
  bool providedGame() const;
  void updateBalloons();
  void drawProvidedTest();
  void drawCustomTest();
  void drawChallenge();
  std::optional<std::size_t> drawProvidedWord(bool allowRight, std::size_t maxLetters);
  void takeProvidedEntry(std::size_t index, const std::string& pictureTarget);
  void takeNextWord();
  void setCurrentWord(const std::string& next);
  void showPreschoolPicture(std::size_t index, const std::string& target);
  // Shows pictures/<name>.svg on `target`, or nothing when there is no such picture.
  void showPicture(const std::string& name, const std::string& target);
  void showWordSearchPicture();
  bool preschoolLevel() const;
  bool onProvidedList() const;
  // The game being played, or the plain test's number.
  int game() const;
  static void takeSlot(const std::vector<std::string>& from, int slot, std::string& into);
  bool playRecording(const std::optional<std::filesystem::path>& file);

  void judgeRight();
  void judgeWrong(const std::string& typed);
  void endProvidedTest();
  void endCustomTest();
  void endChallenge();
  void finishRun(const std::string& score);
  void coinsWon(int amount, const std::string& animation);
  void payCoins(int amount);
  void saveProvidedProgress();
  void saveCustomProgress();

  void updateVoiceButtons();
  void updateClock();
  void playCharacter(const std::string& animation);
  void petReacts(PetReaction reaction);
  void playEffect(const std::string& source);
  void setText(const std::string& object, const std::string& text);
  void show(const std::string& object, bool shown);
  void focusWordInput();
  std::string scripts(const std::string& key) const;

  bool online() const;
  void explainVoiceNotice();
  void chooseVoiceAtStart();
  void showVoiceOption();
  Routine speakInCloud(std::string text);
  Routine awaitVoices(std::shared_ptr<HttpCall> call);
  void noteAnswer(const HttpResponse& response);
  void keepVoiceKeysUntilAnswered();
  void putBackVoiceKeys();

  std::unique_ptr<CloudVoice> cloudVoice_;
  bool cloudReachable_ = true;
  bool awaitingReachability_ = false;
  // The voice keys as they stood before the panel first wrote them, kept until the voice service
  // first answers: each time it cannot be reached they are put back, so nothing about the voice
  // is saved.
  struct VoiceKeys {
    std::optional<std::string> voice;
    std::optional<std::string> language;
    std::optional<int> languageCode;
  };
  std::optional<VoiceKeys> keysBeforeAnswer_;
  bool voiceServiceAnswered_ = false;
  int submitListener_ = 0;
  int changeListener_ = 0;
  int judgedWord_ = -1;
  GameObject* nextWord_ = nullptr;  // the word of the run last judged: one judgement per word
  InputField* wordInput_ = nullptr;
  std::vector<std::string> voiceOptions_;
  int voiceOption_ = -1;
  int languagePosition_ = 13;
  bool ssmlOn_ = false;

  bool crosswordClueChosen();

  bool smallGrid() const;
  bool crosswordGame() const;
  std::string gridName() const;
  GameObject& gridPart(const std::string& name);
  GameObject& tileAt(GridPos pos);
  void beginGridGame();
  bool drawGridWords();
  void updateGridGame();
  void gridBuilt();
  void startGridGame();
  void placeGridControls();
  void listenToTiles();
  void tilePressed(GridPos pos, const PointerEvent& event);
  void tileDragged(const PointerEvent& event);
  void tileReleased();
  void checkTile();
  void paintTile(GridPos pos, Colour picture, Colour letters);
  void drawFoundLine(GridPos first, GridPos last);
  bool gridWordsRemain() const;
  void askGridWord(std::size_t k, bool speak);
  void endWordSearch();
  void endGridGame(bool timed);
  void crosswordTileTapped(GridPos pos);
  void crosswordWordChosen();
  void crosswordKey(const std::string& key);
  void endCrossword();

  std::unique_ptr<WordGridBuilder> gridBuilder_;
  bool gridReady_ = false;
  bool gridPlayStarted_ = false;
  std::unique_ptr<CrosswordPlay> crossword_;
  std::vector<GridPos> selection_;
  std::optional<GridPos> dragAt_;
  std::string draggingdirection_ = "notset";
  std::vector<GameObject*> foundLines_;
  int crosswordListener_ = -1;
  Routine speakDefinitionWhenAnswered(std::shared_ptr<const DefinitionServices> web,
                                      std::shared_ptr<HttpCall> call, DefinitionSource::Kind kind);

  static inline bool cloudVoiceAbsenceLogged_ = false;
};

}  // namespace quillby

#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "results/ChallengeBoard.hpp"
#include "results/ResultRows.hpp"

namespace quillby {

class avatarButton;
class CaptureCall;
class ScrollView;
enum class ChallengeKind;

// The results screen every activity ends on. The caller writes the app state that describes the
// run (or asks for a board) and opens the scene; the screen lists a tick or a cross per word or
// question with the full-marks picture, today's and yesterday's challenge players of the child's
// level with the week's best player, or a table's best times, and lets a parent share a
// screenshot behind the parental gate.
class results final : public Behaviour {
 public:
  // App state: today's (element 0) and yesterday's (element 1) challenge players, and a table's
  // best-time entries in board order.
  static inline std::array<lettersModel, 2> challengeData;
  static inline std::vector<std::string> mathsData;
  static void resetAppState();

  // A board shows at most this many players: the best of the day or the fastest times.
  static constexpr std::size_t kMostBoardRows = 100;

  results();
  void start() override;
  void update() override;

  // Buttons.
  void backToSpellingLists();
  void changeUser();
  void gotoAvatarStore();
  void closeAlert();
  void viewTodaysResults();
  void viewYesterdaysResults();
  void viewBestPlayers();
  void checkWithParentsToShare();
  void checkWithParentsToEmail();
  void sendEmail();

  void populate();
  void RequestReview();

  // Screen state, fresh with every load.
  bool finishedGettingData() const;
  bool playerAdded = false;
  bool gotweeklyplayer = false;
  bool viewibgBestPlayers = false;
  bool takingScreenshot = false;
  std::string tempPath;

 private:
  // What a database continuation may still reach after the screen is gone.
  struct Reads {
    bool finished = false;
    bool failed = false;  // the board could not be read
  };

  bool challengeMode() const;
  ChallengeKind boardKind() const;
  std::string& weeklyBestField() const;
  void setUpBestPlayersMode();
  void startDayRead();
  void startBestTimesRead();
  void showRunRows(int& rightRows);
  void showRows(const RunRows& run);
  void showDay(const lettersModel& day);
  void showBestTimes();
  // The board's line in place of its rows: why it cannot be shown, or that it has none yet.
  void showBoardNotice(std::size_t rows, const char* emptyKey);
  void fillWeeklyBanner();
  void considerAvatarTip();
  void showFullMarks();
  void showBannerTitle(const std::string& kindEntry);
  void askParents(const std::string& question);
  Routine takeScreenshot();
  void shareWhenCaptured();
  void showList(const char* shown);
  std::string scripts(const std::string& key) const;

  std::shared_ptr<Reads> reads_ = std::make_shared<Reads>();
  avatarButton* avatarbutton_ = nullptr;
  std::shared_ptr<CaptureCall> capture_;
  std::string playingAnimation_;
};

}  // namespace quillby

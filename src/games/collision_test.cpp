/*
 * Looks up the screen's judge once in start and hands each arriving balloon to its handler by
 * name; without a judge an arrival does nothing.
 */
#include "games/collision_test.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"

namespace quillby {

collision_test::collision_test() {
  handle("balloonArrived", &collision_test::balloonArrived);
}

void collision_test::start() {
  const char* judge = scene().name() == "spellingTest" ? "spellingTest" : "tablesTester";
  judge_ = scene().behaviourOfType(judge);
  // A missing handler is only logged here; balloonArrived looks it up again per balloon.
  if (judge_ == nullptr || judge_->handler("checkBalloonLetter") == nullptr)
    services().log->error(std::string("The balloon target finds no judge on ") + judge);
}

void collision_test::balloonArrived(GameObject& balloon) {
  if (judge_ == nullptr) return;
  if (const Handler* check = judge_->handler("checkBalloonLetter")) (*check)(&balloon);
}

}  // namespace quillby

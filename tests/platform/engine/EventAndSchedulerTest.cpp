/*
 * Checks the order and timing in which listeners, coroutines and timed calls run. A routine runs
 * to its first wait inside `start`, and after that moves on only through `update` or `endOfFrame`,
 * so the tests count frames by calling these by hand.
 */
#include <gtest/gtest.h>

#include "platform/engine/Event.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Scheduler.hpp"

namespace quillby {
namespace {

TEST(Event, RemovingAllListenersKeepsTheLayoutsOnes) {
  Event<int> event;
  std::vector<std::string> calls;
  event.addListener([&](int v) { calls.push_back("layout " + std::to_string(v)); },
                    ListenerKind::Layout);
  event.addListener([&](int v) { calls.push_back("runtime " + std::to_string(v)); });
  event.invoke(1);
  event.removeAllListeners();
  event.invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"layout 1", "runtime 1", "layout 2"}));
}

TEST(Event, AListenerAddedWhileInvokingWaitsForTheNextInvoke) {
  Event<> event;
  int later = 0;
  // The first invoke adds a counter that must not run yet. The second runs it once and adds
  // another that waits in turn, so `later` is 1, not 2.
  event.addListener([&] { event.addListener([&] { ++later; }); });
  event.invoke();
  EXPECT_EQ(later, 0);
  event.invoke();
  EXPECT_EQ(later, 1);
}

constexpr double kFrame = 1.0 / 60;

// Has no end of its own, so it counts until the scheduler stops resuming it. `frames` is a
// reference and must outlive the routine.
Routine countFrames(int& frames) {
  for (;;) {
    ++frames;
    co_await nextFrame();
  }
}

Routine waitThenSet(double duration, bool& done) {
  co_await seconds(duration);
  done = true;
}

// Holds the condition by reference, so the test can change it while the routine waits.
Routine waitFor(const bool& condition, int& resumed) {
  co_await until([&] { return condition; });
  ++resumed;
}

Routine atEndOfFrame(std::vector<std::string>& order) {
  co_await endOfFrame();
  order.push_back("end of frame");
}

TEST(Scheduler, RoutinesRunAtOnceThenOncePerFrame) {
  Scheduler scheduler;
  int frames = 0;
  scheduler.start(nullptr, countFrames(frames));
  EXPECT_EQ(frames, 1);      // ran up to its first wait when started
  scheduler.update(kFrame);  // the frame it was started in: not resumed again
  EXPECT_EQ(frames, 1);
  scheduler.update(kFrame);
  scheduler.update(kFrame);
  EXPECT_EQ(frames, 3);
}

TEST(Scheduler, SecondsConditionsAndEndOfFrame) {
  Scheduler scheduler;
  bool waited = false, condition = false;
  int resumed = 0;
  std::vector<std::string> order;
  scheduler.start(nullptr, waitThenSet(0.5, waited));
  scheduler.start(nullptr, waitFor(condition, resumed));
  scheduler.start(nullptr, atEndOfFrame(order));
  scheduler.update(kFrame);
  order.push_back("update");
  scheduler.endOfFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"update", "end of frame"}));
  // With the update above, 30 frames of 1/60 s have passed, the starting frame among them, and the
  // wait of 0.5 s must still be open. It has to end within the next two.
  for (int i = 0; i < 29; ++i) scheduler.update(kFrame);
  EXPECT_FALSE(waited);
  scheduler.update(kFrame);
  scheduler.update(kFrame);
  EXPECT_TRUE(waited);
  EXPECT_EQ(resumed, 0);
  condition = true;
  scheduler.update(kFrame);
  EXPECT_EQ(resumed, 1);
  // Routines that have finished are dropped, not kept as done.
  EXPECT_EQ(scheduler.routineCount(), 0u);
}

TEST(Scheduler, RoutinesAndInvokesStopWithTheirOwner) {
  Scheduler scheduler;
  int first = 0, second = 0;
  // The owner serves only as a key to compare: it is the address of an int and must not be read as
  // a `Behaviour`.
  const auto* owner = reinterpret_cast<const Behaviour*>(&first);
  scheduler.start(owner, countFrames(first));
  scheduler.start(nullptr, countFrames(second));
  scheduler.stopAll(owner);
  scheduler.update(kFrame);
  scheduler.update(kFrame);
  // 1 is the run inside `start`; the other routine adds one from the second update.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

TEST(Scheduler, RepeatingInvokesFireOnTimeUntilCancelled) {
  Scheduler scheduler;
  int calls = 0;
  scheduler.invoke(nullptr, "tick", 0, 1.0, [&] { ++calls; });
  scheduler.update(kFrame);
  EXPECT_EQ(calls, 1);  // a delay of 0 fires in the first frame
  // The repeat is due one second after the first call, which is 60 frames.
  for (int i = 0; i < 60; ++i) scheduler.update(kFrame);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(scheduler.isInvoking(nullptr, "tick"));
  scheduler.cancelInvoke(nullptr, "tick");
  // Two full periods without a call show that the repeat is really gone.
  for (int i = 0; i < 120; ++i) scheduler.update(kFrame);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(scheduler.isInvoking(nullptr, "tick"));
}

}  // namespace
}  // namespace quillby

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/BalloonSpawner.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

const std::filesystem::path kLayouts = std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/scenes";

// The screen of the sky layout: it records the balloons that reach the target, and pops (hides)
// a tapped balloon, as the balloon game does.
class skySpy final : public Behaviour {
 public:
  skySpy() {
    handle("reached", &skySpy::reached);
    handle("pop", &skySpy::pop);
  }
  void reached(GameObject& balloon) {
    arrivals.push_back(balloon.name() + "@" + std::to_string(scene().frameCount()));
    reachedBy.push_back(&balloon);
  }
  void pop(GameObject& balloon) { balloon.setActive(false); }
  std::vector<std::string> arrivals;
  std::vector<GameObject*> reachedBy;
};

class Physics : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.registry().add<skySpy>("skySpy");
    screen.addLayoutFolder(kLayouts);
    screen.load("sky");
  }
  skySpy& spy() {
    return *static_cast<skySpy*>(screen.engine().scene()->behaviourOfType("skySpy"));
  }
  // A copy of the balloon template, shown, with its own name.
  GameObject& launch(const std::string& name, float x = 640) {
    Scene& scene = *screen.engine().scene();
    GameObject& balloon = scene.instantiate(screen.object("balloon"), screen.object("Canvas"));
    balloon.setName(name);
    balloon.rect().offsetMin.x = x;
    balloon.rect().offsetMax.x = x + 60;
    balloon.setActive(true);
    return balloon;
  }
  float centreY(std::string_view name) {
    return screen.engine().scene()->rectOf(screen.object(name)).centre().y;
  }
  // Seconds of frames of `frameSeconds` until the spy has heard of an arrival (or `limit` passed).
  double secondsToArrive(double frameSeconds, double limit = 5) {
    double elapsed = 0;
    while (spy().arrivals.empty() && elapsed < limit) {
      screen.frames(1, frameSeconds);
      elapsed += frameSeconds;
    }
    return elapsed;
  }

  ScreenFixture screen;
};

TEST_F(Physics, GravityPullsDownTheCanvasAndANegativeScaleRises) {
  const float crateStart = centreY("crate");
  GameObject& balloon = launch("b1");
  screen.frames(1);
  const float balloonStart = centreY("b1");
  screen.frames(20);
  EXPECT_TRUE(screen.engine().wantsFrame()) << "moving bodies are a change to draw";
  EXPECT_GT(centreY("crate"), crateStart + 10) << "y grows downwards";
  EXPECT_LT(centreY("b1"), balloonStart - 10);
  EXPECT_EQ(screen.engine().scene()->rectOf(screen.object("floor")).centre().y, 780)
      << "a static body stays put";
  // The crate comes to rest on the floor (its top at 770), and the balloon flies off the top.
  screen.seconds(3);
  EXPECT_NEAR(centreY("crate"), 770 - 20, 2);
  EXPECT_LT(centreY("b1"), 0);
  EXPECT_EQ(balloon.rect().offsetMax.x - balloon.rect().offsetMin.x, 60) << "it keeps its size";
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(Physics, ARisingBalloonReachesTheTargetOnceAndIsPassedToTheHandler) {
  GameObject& balloon = launch("b1");
  secondsToArrive(ScreenFixture::kFrameSeconds);
  ASSERT_EQ(spy().reachedBy.size(), 1u);
  EXPECT_EQ(spy().reachedBy[0], &balloon);
  screen.seconds(1);
  EXPECT_EQ(spy().reachedBy.size(), 1u) << "staying in the target is no new entry";
}

// The time to reach the target does not depend on the frame rate, and a balloon moving a long way
// in one step still enters the thin target.
TEST_F(Physics, ArrivalTimeHoldsAtEveryFrameRateAndFastBodiesDoNotTunnel) {
  launch("b1");
  const double atSixty = secondsToArrive(1.0 / 60);
  ASSERT_EQ(spy().arrivals.size(), 1u);
  for (double frame : {1.0 / 20, 1.0 / 144}) {
    SCOPED_TRACE(frame);
    screen.restart("sky");
    launch("b1");
    EXPECT_NEAR(secondsToArrive(frame), atSixty, frame + 1.0 / 60);
    EXPECT_EQ(spy().arrivals.size(), 1u);
  }
  screen.restart("sky");
  GameObject& fast = launch("fast");
  fast.get<RigidBody>()->gravityScale = 0;
  fast.get<RigidBody>()->setVelocity({0, -30000});  // 250 units a step, the target is 10 high
  screen.frames(6);
  ASSERT_EQ(spy().arrivals.size(), 1u);
  EXPECT_LT(centreY("fast"), 0) << "it went through the target";
}

TEST_F(Physics, HiddenBalloonsTakeNoPartAndCarryOnWhenShownAgain) {
  GameObject& popped = launch("popped", 200);
  screen.frames(2);
  screen.tap("popped");
  const float hiddenAt = centreY("popped");
  screen.seconds(3);
  EXPECT_TRUE(spy().arrivals.empty());
  EXPECT_EQ(centreY("popped"), hiddenAt) << "a hidden body does not move";
  popped.setActive(true);
  secondsToArrive(ScreenFixture::kFrameSeconds);
  ASSERT_EQ(spy().reachedBy.size(), 1u);
  EXPECT_EQ(spy().reachedBy[0], &popped);
}

// Several balloons in flight: each is told apart, a balloon hidden by the handler of an earlier
// entry in the same frame is not judged, and removed balloons leave the world.
TEST_F(Physics, TheFirstArrivalWinsAndRemovedBalloonsLeaveTheWorld) {
  for (const std::string name : {"b1", "b2", "b3"}) launch(name, name == "b1" ? 200 : 800);
  screen.frames(1);
  EXPECT_EQ(screen.engine().scene()->physics()->bodyCount(), 3u + 3u);
  // b2 and b3 rise side by side and arrive in the same step; the handler hides every balloon.
  spy().reachedBy.clear();
  screen.object("b1").setActive(false);
  int listener =
      screen.object("target").get<RigidBody>()->onCollisionEnter.addListener([this](GameObject&) {
        for (GameObject* balloon : screen.object("Canvas").findAllWithTag("clone"))
          balloon->setActive(false);
      });
  secondsToArrive(ScreenFixture::kFrameSeconds);
  EXPECT_EQ(spy().reachedBy.size(), 1u);
  screen.object("target").get<RigidBody>()->onCollisionEnter.removeListener(listener);
  for (GameObject* balloon : screen.object("Canvas").findAllWithTag("clone"))
    if (balloon->name() != "balloon") balloon->destroy();
  screen.frames(1);
  EXPECT_EQ(screen.engine().scene()->physics()->bodyCount(), 3u);
  EXPECT_TRUE(screen.errors().empty());
}

// The balloon games' spawner: a balloon that has risen out of the sky is removed, so that it costs
// nothing (no body in the world, nothing drawn) once it is out of sight.
TEST_F(Physics, TheSpawnersBalloonsLeaveTheWorldOnceTheyHaveRisenOutOfTheSky) {
  screen.object("floor").destroy();  // the games' balloons rise from below the sky's bottom
  screen.object("crate").destroy();
  screen.frames(1);
  BalloonSpawner spawner(BalloonRules{});
  Scene& scene = *screen.engine().scene();
  GameObject& sky = screen.object("Canvas");
  spawner.start(scene, sky, screen.object("balloon"), 1);
  std::size_t mostBodies = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    spawner.update(ScreenFixture::kFrameSeconds, screen.random(),
                   [](Random&, int) { return std::string("a"); });
    for (const GameObject* balloon : spawner.inSky()) {
      const Rect place = scene.rectOf(*balloon);
      ASSERT_GE(place.y + place.height, scene.rectOf(sky).y)
          << balloon->name() << " is out of the sky but still flies, at frame " << frame;
    }
    screen.frames(1);
    mostBodies = std::max(mostBodies, scene.physics()->bodyCount());
  }
  EXPECT_FALSE(spy().arrivals.empty()) << "balloons reached the target on their way up";
  EXPECT_LE(mostBodies, 1u + 12u) << "only the balloons in sight are in the world";
  EXPECT_TRUE(screen.errors().empty());
}

}  // namespace
}  // namespace quillby

// One frame of the scene physics with 30 balloons rising at once (as many as the balloon game has
// on screen at most), the target sensor and a floor: taking in the bodies, the fixed steps with
// their sweeps through the sensor, and writing the places back. The frame is one fixed step long.
#include <benchmark/benchmark.h>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

class skySpy final : public Behaviour {
 public:
  skySpy() {
    registerHandler("reached", [](const HandlerArgument&) {});
    registerHandler("pop", [](const HandlerArgument&) {});
  }
};

void physicsStepWithThirtyBodies(benchmark::State& state) {
  ScreenFixture screen;
  screen.registry().add<skySpy>("skySpy");
  screen.addLayoutFolder(std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/scenes");
  screen.load("sky");
  Scene& scene = *screen.engine().scene();
  GameObject& canvas = screen.object("Canvas");
  for (int i = 0; i < 30; ++i) {
    GameObject& balloon = scene.instantiate(screen.object("balloon"), canvas);
    balloon.rect().offsetMin.x = 40.0f * i;
    balloon.rect().offsetMax.x = 40.0f * i + 60;
    // Spread along the way up, so that they never all leave the screen together.
    balloon.rect().offsetMin.y -= 20.0f * i;
    balloon.rect().offsetMax.y -= 20.0f * i;
    balloon.setActive(true);
  }
  screen.frames(1);
  long frames = 0;
  for (auto _ : state) {
    // Balloons that rose off the top start again at the bottom, so the load stays the same.
    if (++frames % 60 == 0) {
      state.PauseTiming();
      for (GameObject* balloon : canvas.findAllWithTag("clone"))
        if (scene.rectOf(*balloon).y < -100) {
          balloon->rect().offsetMin.y += 900;
          balloon->rect().offsetMax.y += 900;
          balloon->get<RigidBody>()->setVelocity({});
        }
      state.ResumeTiming();
    }
    scene.updatePhysics(PhysicsWorld::kStepSeconds);
  }
}

BENCHMARK(physicsStepWithThirtyBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillby

#pragma once

#include <memory>
#include <span>

#include "platform/engine/Geometry.hpp"

namespace quillby {

class RigidBody;
class Scene;

// The 2D physics of one scene. Each frame the world takes in the bodies of the scene (new ones,
// ones shown or hidden, ones that code moved), advances in fixed steps whatever the frame rate,
// writes the bodies' new places back into their objects' rects, then raises the collision-enter
// events of the frame on the main thread. A body fast enough to cross a sensor within one step
// still enters it: each step sweeps the moving bodies' paths through the sensors.
class PhysicsWorld final {
 public:
  static constexpr double kStepSeconds = 1.0 / 120.0;
  // Steps run in one frame at most, so that a stalled frame does not snowball.
  static constexpr int kMostStepsPerFrame = 12;
  static constexpr float kUnitsPerMetre = 100;
  static constexpr float kGravity = 9.81f;  // metres per second squared, down the canvas

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void update(Scene& scene, std::span<RigidBody* const> bodies, double deltaSeconds);
  // Some body changed its place in the last update: the frame looks different.
  bool moved() const;
  std::size_t bodyCount() const;

 private:
  friend class RigidBody;
  void remove(RigidBody& body);
  Vec2 velocityOf(const RigidBody& body) const;
  void setVelocityOf(const RigidBody& body, Vec2 velocity);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quillby

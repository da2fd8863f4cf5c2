#pragma once

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/LayoutWiring.hpp"

namespace quillby {

class PhysicsWorld;

enum class BodyType { Static, Dynamic, Kinematic };
enum class BodyShape { Box, Circle };

// An object that the scene's 2D physics moves: a box (or a circle) the size of its rect, at its
// centre, that never turns. Gravity pulls down the canvas (y grows downwards), times the gravity
// scale: a negative scale makes a body rise. A sensor moves nothing but reports what enters it.
// Bodies of objects that are not active in the hierarchy take no part. Values in canvas units.
class RigidBody final : public Component {
 public:
  BodyType type = BodyType::Dynamic;
  BodyShape shape = BodyShape::Box;
  float gravityScale = 1;
  bool sensor = false;
  // Swept against other solid bodies each step (bodies are always swept against sensors).
  bool bullet = false;
  // Bodies sharing a negative group never touch each other (rising balloons pass each other).
  int group = 0;

  // Raised once when another body starts touching this one (or passes through this sensor within
  // a step), with the other body's object.
  Event<GameObject&> onCollisionEnter;

  RigidBody() = default;
  RigidBody(const RigidBody&) = delete;
  RigidBody& operator=(const RigidBody&) = delete;
  ~RigidBody() override;

  // Canvas units per second; takes effect at once, or when the body joins the world.
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);

  // Adds a layout listener for collisions; an "other" argument passes the object that came in.
  void wire(GameObject& self, const HandlerBinding& binding, const BindingResolver& resolver);
  std::unique_ptr<Component> cloneFor(GameObject& newOwner) const override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  void* body_ = nullptr;  // the world's own body, made when the object first takes part
  Vec2 placedAt_;         // the centre the world last gave the object or took from it
  Vec2 velocity_;
  LayoutWiring wiring_;
};

}  // namespace quillby

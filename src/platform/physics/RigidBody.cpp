/*
 * Keeps a body's velocity and collision wiring usable both in and out of a physics world. While
 * world_ is null, velocity_ holds the velocity and the world starts the body with it; after that
 * the world's own value is the one read.
 */
#include "platform/physics/RigidBody.hpp"

#include "platform/physics/PhysicsWorld.hpp"

namespace quillby {

RigidBody::~RigidBody() {
  // The world keeps raw pointers to its bodies, so it must drop this one before the memory goes.
  if (world_ != nullptr) world_->remove(*this);
}

Vec2 RigidBody::velocity() const {
  return world_ != nullptr ? world_->velocityOf(*this) : velocity_;
}

void RigidBody::setVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (world_ != nullptr) world_->setVelocityOf(*this, velocity);
}

void RigidBody::wire(GameObject& self, const HandlerBinding& binding,
                     const BindingResolver& resolver) {
  const bool passOther = binding.argument == HandlerBinding::Argument::Other;
  // A binding that passes the object that came in is resolved for that object at each collision.
  auto own = passOther ? EventCallable() : resolver(binding, self);
  onCollisionEnter.addListener(
      [binding, resolver, own, passOther](GameObject& other) {
        if (passOther)
          resolver(binding, other)({});
        else
          own({});
      },
      ListenerKind::Layout);
  wiring_.record("onCollisionEnter", binding, resolver);
}

std::unique_ptr<Component> RigidBody::cloneFor(GameObject& newOwner) const {
  auto copy = std::make_unique<RigidBody>();
  copy->type = type;
  copy->shape = shape;
  copy->gravityScale = gravityScale;
  copy->sensor = sensor;
  copy->bullet = bullet;
  copy->group = group;
  // velocity() takes the speed the world has given the original, which velocity_ may lag behind.
  // The copy itself joins no world yet.
  copy->velocity_ = velocity();
  for (const auto& entry : wiring_.entries())
    copy->wire(newOwner, entry.binding, wiring_.resolver());
  return copy;
}

}  // namespace quillby

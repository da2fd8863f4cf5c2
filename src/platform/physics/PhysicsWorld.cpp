#include "platform/physics/PhysicsWorld.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/physics/RigidBody.hpp"

namespace quillby {
namespace {

constexpr float kMinimumSize = 1;  // canvas units: an empty rect still has a body

b2Vec2 toWorld(Vec2 canvas) {
  return {canvas.x / PhysicsWorld::kUnitsPerMetre, canvas.y / PhysicsWorld::kUnitsPerMetre};
}

Vec2 toCanvas(b2Vec2 world) {
  return {world.x * PhysicsWorld::kUnitsPerMetre, world.y * PhysicsWorld::kUnitsPerMetre};
}

b2BodyType typeOf(BodyType type) {
  switch (type) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

RigidBody* ownerOf(const b2Fixture* fixture) {
  return reinterpret_cast<RigidBody*>(
      const_cast<b2Fixture*>(fixture)->GetBody()->GetUserData().pointer);
}

// Canvas places closer than this are the same place: rects and the world round differently.
bool samePlace(Vec2 a, Vec2 b) {
  return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}

bool takesPart(const RigidBody& body) {
  const GameObject& object = body.gameObject();
  return object.activeInHierarchy() && !object.destroyed();
}

using FixturePair = std::pair<const b2Fixture*, const b2Fixture*>;

FixturePair pairOf(const b2Fixture* a, const b2Fixture* b) {
  return a < b ? FixturePair{a, b} : FixturePair{b, a};
}

}  // namespace

// What the world keeps between frames: the Box2D world, the bodies it made, the pairs of fixtures
// that are in touch (so that each entry is reported once) and the entries waiting for the frame's
// end.
struct PhysicsWorld::State final : b2ContactListener {
  b2World world{{0, kGravity}};
  std::set<RigidBody*> bodies;
  // In touch; false for a pair that the sweep found without Box2D seeing them overlap.
  std::map<FixturePair, bool> touching;
  std::vector<std::pair<RigidBody*, RigidBody*>> entered;
  double pending = 0;
  bool moved = false;

  State() { world.SetContactListener(this); }

  void BeginContact(b2Contact* contact) override {
    const FixturePair pair = pairOf(contact->GetFixtureA(), contact->GetFixtureB());
    auto [where, added] = touching.emplace(pair, true);
    where->second = true;
    if (added) entered.emplace_back(ownerOf(pair.first), ownerOf(pair.second));
  }
  void EndContact(b2Contact* contact) override {
    touching.erase(pairOf(contact->GetFixtureA(), contact->GetFixtureB()));
  }

  void forget(const b2Body* body) {
    std::erase_if(touching, [body](const auto& entry) {
      return entry.first.first->GetBody() == body || entry.first.second->GetBody() == body;
    });
  }

  void sweep(b2Body* body, b2Vec2 from);
  void dropPassedPairs();
};

// Finds the sensors on the path a body took this step, for bodies that moved further than half
// their own size (slower ones cannot jump a sensor without overlapping it).
void PhysicsWorld::State::sweep(b2Body* body, b2Vec2 from) {
  const b2Vec2 to = body->GetPosition();
  const b2Fixture* own = body->GetFixtureList();
  if (own == nullptr) return;
  const b2AABB box = own->GetAABB(0);
  const float reach =
      std::min(box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y) / 2;
  if ((to - from).Length() <= reach) return;
  struct Crossed final : b2RayCastCallback {
    const b2Body* self;
    std::vector<b2Fixture*> sensors;
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override {
      if (fixture->IsSensor() && fixture->GetBody() != self) sensors.push_back(fixture);
      return 1;
    }
  } crossed;
  crossed.self = body;
  world.RayCast(&crossed, from, to);
  for (b2Fixture* sensor : crossed.sensors) {
    if (!b2ContactFilter().ShouldCollide(sensor, const_cast<b2Fixture*>(own))) continue;
    const FixturePair pair = pairOf(sensor, own);
    if (touching.emplace(pair, false).second)
      entered.emplace_back(ownerOf(pair.first), ownerOf(pair.second));
  }
}

// A pair the sweep found is forgotten once the two no longer overlap, so that a later entry counts.
void PhysicsWorld::State::dropPassedPairs() {
  std::erase_if(touching, [](const auto& entry) {
    return !entry.second &&
           !b2TestOverlap(entry.first.first->GetAABB(0), entry.first.second->GetAABB(0));
  });
}

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {}

PhysicsWorld::~PhysicsWorld() {
  for (RigidBody* body : state_->bodies) {
    body->world_ = nullptr;
    body->body_ = nullptr;
  }
}

bool PhysicsWorld::moved() const {
  return state_->moved;
}

std::size_t PhysicsWorld::bodyCount() const {
  return state_->bodies.size();
}

void PhysicsWorld::remove(RigidBody& body) {
  auto* made = static_cast<b2Body*>(body.body_);
  state_->forget(made);
  std::erase_if(state_->entered, [&body](const auto& entry) {
    return entry.first == &body || entry.second == &body;
  });
  state_->world.DestroyBody(made);
  state_->bodies.erase(&body);
  body.world_ = nullptr;
  body.body_ = nullptr;
}

Vec2 PhysicsWorld::velocityOf(const RigidBody& body) const {
  return toCanvas(static_cast<const b2Body*>(body.body_)->GetLinearVelocity());
}

void PhysicsWorld::setVelocityOf(const RigidBody& body, Vec2 velocity) {
  static_cast<b2Body*>(body.body_)->SetLinearVelocity(toWorld(velocity));
}

namespace {

void addFixture(b2Body& made, const RigidBody& body, Rect rect) {
  const float width = std::max(rect.width, kMinimumSize) / PhysicsWorld::kUnitsPerMetre;
  const float height = std::max(rect.height, kMinimumSize) / PhysicsWorld::kUnitsPerMetre;
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef fixture;
  if (body.shape == BodyShape::Circle) {
    circle.m_radius = std::min(width, height) / 2;
    fixture.shape = &circle;
  } else {
    box.SetAsBox(width / 2, height / 2);
    fixture.shape = &box;
  }
  fixture.density = 1;
  fixture.friction = 0.3f;
  fixture.isSensor = body.sensor;
  fixture.filter.groupIndex = static_cast<int16>(body.group);
  made.CreateFixture(&fixture);
}

}  // namespace

void PhysicsWorld::update(Scene& scene, std::span<RigidBody* const> bodies, double deltaSeconds) {
  State& state = *state_;
  // Take in the scene: new bodies, shown and hidden ones, and ones that code moved.
  for (RigidBody* body : bodies) {
    const bool part = takesPart(*body);
    if (body->world_ == nullptr) {
      if (!part) continue;
      const Rect rect = scene.rectOf(body->gameObject());
      b2BodyDef definition;
      definition.type = typeOf(body->type);
      definition.position = toWorld(rect.centre());
      definition.fixedRotation = true;
      definition.bullet = body->bullet;
      definition.gravityScale = body->gravityScale;
      definition.linearVelocity = toWorld(body->velocity_);
      definition.userData.pointer = reinterpret_cast<uintptr_t>(body);
      b2Body* made = state.world.CreateBody(&definition);
      addFixture(*made, *body, rect);
      body->world_ = this;
      body->body_ = made;
      body->placedAt_ = rect.centre();
      state.bodies.insert(body);
      continue;
    }
    auto* made = static_cast<b2Body*>(body->body_);
    if (made->IsEnabled() != part) {
      if (!part) state.forget(made);
      made->SetEnabled(part);
    }
    if (!part) continue;
    if (made->GetGravityScale() != body->gravityScale) made->SetGravityScale(body->gravityScale);
    const Vec2 centre = scene.rectOf(body->gameObject()).centre();
    if (!samePlace(centre, body->placedAt_)) {
      made->SetTransform(toWorld(centre), 0);
      body->placedAt_ = centre;
    }
  }

  // Fixed steps, each swept through the sensors.
  state.pending = std::min(state.pending + deltaSeconds, kMostStepsPerFrame * kStepSeconds);
  std::vector<std::pair<b2Body*, b2Vec2>> moving;
  while (state.pending >= kStepSeconds) {
    state.pending -= kStepSeconds;
    moving.clear();
    for (RigidBody* body : state.bodies) {
      auto* made = static_cast<b2Body*>(body->body_);
      if (made->IsEnabled() && made->IsAwake() && made->GetType() != b2_staticBody)
        moving.emplace_back(made, made->GetPosition());
    }
    state.world.Step(static_cast<float>(kStepSeconds), 8, 3);
    for (auto& [made, from] : moving) state.sweep(made, from);
    state.dropPassedPairs();
  }

  // Write the new places back into the rects.
  state.moved = false;
  for (RigidBody* body : state.bodies) {
    const auto* made = static_cast<const b2Body*>(body->body_);
    if (!made->IsEnabled() || made->GetType() == b2_staticBody) continue;
    const Vec2 centre = toCanvas(made->GetPosition());
    const Vec2 shift = centre - body->placedAt_;
    if (shift == Vec2{}) continue;
    RectTransform& rect = body->gameObject().rect();
    rect.offsetMin = rect.offsetMin + shift;
    rect.offsetMax = rect.offsetMax + shift;
    body->placedAt_ = centre;
    state.moved = true;
  }

  // Entries, each told to both bodies while both still take part; a handler may hide either.
  const auto entered = std::exchange(state.entered, {});
  for (auto [first, second] : entered) {
    if (!state.bodies.contains(first) || !state.bodies.contains(second)) continue;
    if (takesPart(*first) && takesPart(*second))
      first->onCollisionEnter.invoke(second->gameObject());
    if (state.bodies.contains(first) && state.bodies.contains(second) && takesPart(*first) &&
        takesPart(*second))
      second->onCollisionEnter.invoke(first->gameObject());
  }
}

}  // namespace quillby

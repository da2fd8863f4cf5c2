/*
 * Runs one loaded screen: finds objects and behaviours in the tree under the root, works out draw
 * order and canvas rects, and passes errors, scene changes and frame questions on to the engine.
 * Lookups by type share walks of the tree that are kept until the tree revision changes, so
 * repeated queries between changes cost one walk. The physics step takes its list of bodies from
 * the same walks.
 */
#include "platform/engine/Scene.hpp"

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"

namespace quillby {

Scene::Scene(std::string name, Engine& engine) : name_(std::move(name)), engine_(engine) {}

Scene::~Scene() {
  // This body runs before the members are destroyed, so the root, the scheduler and the physics
  // world still exist during `onDestroy`.
  for (Behaviour* behaviour : behaviours()) behaviour->onDestroy();
}

const Services& Scene::services() const {
  return engine_.services();
}

GameObject* Scene::find(std::string_view nameOrPath) const {
  const auto slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) return root_.findDescendant(nameOrPath);
  if (GameObject* fromRoot = root_.findPath(nameOrPath)) return fromRoot;
  // A path may also start at any object of that name: "avatar/TKGirlA/HatA".
  GameObject* start = root_.findDescendant(nameOrPath.substr(0, slash));
  return start != nullptr ? start->findPath(nameOrPath.substr(slash + 1)) : nullptr;
}

Behaviour* Scene::behaviourOfType(std::string_view typeName) const {
  for (Behaviour* behaviour : behaviours())
    if (behaviour->typeName() == typeName) return behaviour;
  return nullptr;
}

std::vector<Behaviour*> Scene::behaviours() const {
  // Every behaviour of each object, not only its first as all<Behaviour>() would give: kept
  // under a key of its own.
  struct EveryBehaviour {};
  return kept<Behaviour>(typeid(EveryBehaviour),
                         [this](std::vector<Behaviour*>& into) { into = behavioursUnder(root_); });
}

const std::vector<void*>& Scene::walked(
    const std::type_info& kind, const std::function<void(std::vector<void*>&)>& walk) const {
  // The lists hold void pointers that `kept` casts back, so a key must stand for one element type
  // only. `made` tells a first call from a walk made at revision 0.
  Walk& kept = walks_[std::type_index(kind)];
  const std::uint64_t revision = GameObject::treeRevision();
  if (!kept.made || kept.revision != revision) {
    kept.found.clear();
    walk(kept.found);
    kept.revision = revision;
    kept.made = true;
  }
  return kept.found;
}

GameObject& Scene::instantiate(const GameObject& original, GameObject& parent) {
  return parent.addChild(original.clone());
}

void Scene::updatePhysics(double deltaSeconds) {
  const std::vector<RigidBody*> bodies = all<RigidBody>();
  // A scene that has had no body makes no world, but one that lost its last body still steps, with
  // an empty list.
  if (bodies.empty() && physics_ == nullptr) return;
  if (physics_ == nullptr) physics_ = std::make_unique<PhysicsWorld>();
  physics_->update(*this, bodies, deltaSeconds);
}

void Scene::reportError(std::string message) {
  engine_.reportError(name_ + ": " + message);
}

void Scene::loadScene(std::string name) {
  engine_.requestScene(std::move(name));
}

bool Scene::canOpen(std::string_view name) const {
  return engine_.sceneExists(name);
}

std::vector<GameObject*> Scene::drawnObjects() {
  std::vector<GameObject*> order;
  std::vector<GameObject*> pending{&root_};
  while (!pending.empty()) {
    GameObject* object = pending.back();
    pending.pop_back();
    const Vec3 scale = object->rect().scale;
    if (!object->activeSelf() || scale.x == 0 || scale.y == 0) continue;
    order.push_back(object);
    // Pushed in reverse because the last one pushed is popped first: children A, B, C come out as
    // A with its whole subtree, then B, then C.
    for (auto it = object->children().rbegin(); it != object->children().rend(); ++it)
      pending.push_back(it->get());
  }
  return order;
}

// The root is the canvas; objects directly under it, or outside the tree, are placed in it.
Rect Scene::rectOf(const GameObject& object) const {
  const Rect canvas{0, 0, canvasSize().x, canvasSize().y};
  if (&object == &root_) return canvas;
  const GameObject* parent = object.parent();
  const bool onCanvas = parent == nullptr || parent == &root_;
  return object.rect().resolveScaled(onCanvas ? canvas : rectOf(*parent));
}

Vec2 Scene::canvasSize() const {
  return engine_.canvasSize();
}
double Scene::deltaTime() const {
  return engine_.deltaTime();
}
std::uint64_t Scene::frameCount() const {
  return engine_.frameCount();
}

GameObject& Scene::standIn(std::string_view name) {
  standIns_.push_back(std::make_unique<GameObject>(std::string(name)));
  return *standIns_.back();
}

}  // namespace quillby

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/Scheduler.hpp"
#include "platform/engine/Services.hpp"

namespace quillby {

class Behaviour;
class Engine;
class PhysicsWorld;

// A loaded screen: its tree of objects under one root the size of the canvas, its scheduler, and
// what its behaviours ask of the engine.
class Scene final {
 public:
  Scene(std::string name, Engine& engine);
  ~Scene();

  const std::string& name() const { return name_; }
  GameObject& root() { return root_; }
  const Services& services() const;
  // The engine running this scene: its platform events and asset caches.
  Engine& engine() const { return engine_; }

  // By "A/B/C" path from the root's children (or, failing that, from the first object named A),
  // or else the first object of that name.
  GameObject* find(std::string_view nameOrPath) const;
  // The first behaviour of a type, in tree order.
  Behaviour* behaviourOfType(std::string_view typeName) const;
  std::vector<Behaviour*> behaviours() const;
  // Every component of type T in the tree, shown or not, in tree order: the walk is kept until
  // the tree next changes, since steps ask for the same lists several times over.
  template <typename T>
  std::vector<T*> all() const {
    return kept<T>(typeid(T), [this](std::vector<T*>& into) { root_.collectInChildren(into); });
  }

  // A copy of `original` made a child of `parent`; its behaviours start on the next frame.
  GameObject& instantiate(const GameObject& original, GameObject& parent);

  Scheduler& scheduler() { return scheduler_; }
  // Moves the scene's bodies by the frame's time and raises their collision events; the world
  // is made when the scene first has a body.
  void updatePhysics(double deltaSeconds);
  // Null while the scene has no bodies.
  const PhysicsWorld* physics() const { return physics_.get(); }
  // Figures count their poses here, so that the front end can tell a frame that only posed a
  // figure from one where something else moved.
  void notePose() { ++poses_; }
  std::uint64_t poses() const { return poses_; }
  void reportError(std::string message);
  // Opens another scene at the end of the frame.
  void loadScene(std::string name);
  // Whether a scene of that name has a layout yet (a screen not built yet does not).
  bool canOpen(std::string_view name) const;

  // Every object that is drawn, in the order it is drawn: a parent before its children, a later
  // sibling over an earlier one. Hidden objects, objects scaled to nothing and their children are
  // left out.
  std::vector<GameObject*> drawnObjects();
  // Where an object is on the canvas this frame (after its own scale).
  Rect rectOf(const GameObject& object) const;
  Vec2 canvasSize() const;
  double deltaTime() const;
  std::uint64_t frameCount() const;

  // A detached object handed out for a missing lookup, so that a faulty screen keeps running.
  GameObject& standIn(std::string_view name);

 private:
  std::string name_;
  Engine& engine_;
  std::unique_ptr<PhysicsWorld> physics_;  // declared before the objects, so it outlives them
  GameObject root_{"Scene"};
  Scheduler scheduler_;
  std::uint64_t poses_ = 0;
  std::vector<std::unique_ptr<GameObject>> standIns_;

  // A walk of the tree kept with the tree revision it was made at.
  struct Walk {
    std::uint64_t revision = 0;
    bool made = false;
    std::vector<void*> found;
  };
  const std::vector<void*>& walked(const std::type_info& kind,
                                   const std::function<void(std::vector<void*>&)>& walk) const;
  // The walk `collect` makes of the tree, kept under `key` until the tree changes.
  template <typename T, typename Collect>
  std::vector<T*> kept(const std::type_info& key, Collect collect) const {
    const std::vector<void*>& found = walked(key, [&collect](std::vector<void*>& into) {
      std::vector<T*> typed;
      collect(typed);
      into.assign(typed.begin(), typed.end());
    });
    std::vector<T*> result;
    result.reserve(found.size());
    for (void* item : found) result.push_back(static_cast<T*>(item));
    return result;
  }
  mutable std::map<std::type_index, Walk> walks_;
};

}  // namespace quillby

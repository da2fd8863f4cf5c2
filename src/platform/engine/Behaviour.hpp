#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.hpp"
#include "platform/engine/HandlerBinding.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Services.hpp"

namespace quillby {

class Scene;
using BehaviourFields = std::map<std::string, std::string, std::less<>>;

// A screen controller or shared component attached to an object by the layout. The engine calls
// `start` once when its object is first active in a loaded scene, then `update` once per frame.
// Public handlers are registered by name so that the layout can bind buttons to them.
class Behaviour : public Component {
 public:
  using Handler = std::function<void(const HandlerArgument&)>;

  Behaviour* asBehaviour() final { return this; }
  virtual void start() {}
  virtual void update() {}
  virtual void onDestroy() {}
  // Values the layout gives this behaviour ("fields" of its entry), before start.
  virtual void configure(const BehaviourFields& fields) {}

  const std::string& typeName() const { return typeName_; }
  const Handler* handler(std::string_view name) const;
  std::vector<std::string> handlerNames() const;
  bool started() const { return started_; }

  Scene& scene() const { return *scene_; }
  // Null for a behaviour made on its own, outside any scene (as tests make them).
  Scene* sceneIfAttached() const { return scene_; }
  void attachTo(Scene& scene) { scene_ = &scene; }
  void setLayoutFields(BehaviourFields fields) { fields_ = std::move(fields); }
  const Services& services() const;

  std::unique_ptr<Component> cloneFor(GameObject& newOwner) const override;

 protected:
  void registerHandler(std::string name, Handler handler);
  template <typename Self>
  void handle(std::string name, void (Self::*method)()) {
    registerHandler(std::move(name), [this, method](const HandlerArgument&) {
      (static_cast<Self*>(this)->*method)();
    });
  }
  template <typename Self>
  void handle(std::string name, void (Self::*method)(GameObject&));
  template <typename Self>
  void handle(std::string name, void (Self::*method)(int));
  template <typename Self>
  void handle(std::string name, void (Self::*method)(const std::string&));

  // An object of the scene by name or "A/B" path; a missing one is a scene error, and a detached
  // stand-in is returned so that the screen keeps running.
  GameObject& object(std::string_view nameOrPath) const;
  template <typename T>
  T& component(std::string_view nameOrPath) const;

  void startRoutine(Routine routine);
  void stopAllRoutines();
  void invoke(std::string name, double delaySeconds, std::function<void()> action);
  void invokeRepeating(std::string name, double delaySeconds, double intervalSeconds,
                       std::function<void()> action);
  void cancelInvoke(std::string_view name);
  bool isInvoking(std::string_view name) const;

 private:
  friend class BehaviourRegistry;
  friend class Scene;
  friend class Engine;

  std::string typeName_;
  std::function<std::unique_ptr<Behaviour>()> factory_;
  BehaviourFields fields_;
  std::map<std::string, Handler, std::less<>> handlers_;
  Scene* scene_ = nullptr;
  bool started_ = false;
};

// Every behaviour of `root` and its descendants, in tree order.
std::vector<Behaviour*> behavioursUnder(const GameObject& root);

}  // namespace quillby

#include "platform/engine/Behaviour.inl"

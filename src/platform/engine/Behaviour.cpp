/*
 * Gives screen code named handlers, scene objects and timed work, and copies behaviours for cloned
 * objects. Routines and invokes go to the scene's scheduler under this behaviour's address, so the
 * engine can stop them all by owner when the object is destroyed. Calls that go through `scene_`
 * need an attached behaviour; registering and looking up handlers do not.
 */
#include "platform/engine/Behaviour.hpp"

#include "platform/engine/Scene.hpp"

namespace quillby {

void Behaviour::registerHandler(std::string name, Handler handler) {
  // A name registered again keeps only the later handler.
  handlers_[std::move(name)] = std::move(handler);
}

const Behaviour::Handler* Behaviour::handler(std::string_view name) const {
  auto it = handlers_.find(name);
  // The pointer leads into the map, where adding other names does not move it.
  return it == handlers_.end() ? nullptr : &it->second;
}

std::vector<std::string> Behaviour::handlerNames() const {
  std::vector<std::string> names;
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  return names;
}

const Services& Behaviour::services() const {
  return scene_->services();
}

std::unique_ptr<Component> Behaviour::cloneFor(GameObject&) const {
  // `handlers_` is left out, because handlers made by `handle` capture the original's `this`.
  // `scene_` and `started_` are not copied either, so the engine attaches and starts the copy by
  // itself.
  auto copy = factory_();
  copy->typeName_ = typeName_;
  copy->factory_ = factory_;
  copy->fields_ = fields_;
  copy->configure(fields_);
  return copy;
}

GameObject& Behaviour::object(std::string_view nameOrPath) const {
  if (GameObject* found = scene_->find(nameOrPath)) return *found;
  scene_->reportError(typeName_ + " looks for a missing object \"" + std::string(nameOrPath) +
                      "\"");
  return scene_->standIn(nameOrPath);
}

void Behaviour::startRoutine(Routine routine) {
  scene_->scheduler().start(this, std::move(routine));
}
void Behaviour::stopAllRoutines() {
  scene_->scheduler().stopAll(this);
}

void Behaviour::invoke(std::string name, double delaySeconds, std::function<void()> action) {
  // The interval of 0 is what sets a single call apart from a repeating one.
  scene_->scheduler().invoke(this, std::move(name), delaySeconds, 0, std::move(action));
}

void Behaviour::invokeRepeating(std::string name, double delaySeconds, double intervalSeconds,
                                std::function<void()> action) {
  scene_->scheduler().invoke(this, std::move(name), delaySeconds, intervalSeconds,
                             std::move(action));
}

void Behaviour::cancelInvoke(std::string_view name) {
  scene_->scheduler().cancelInvoke(this, name);
}

bool Behaviour::isInvoking(std::string_view name) const {
  return scene_->scheduler().isInvoking(this, name);
}

namespace {

// Every step walks the whole tree for its behaviours: into one list, with no list per object.
void addBehavioursUnder(const GameObject& object, std::vector<Behaviour*>& found) {
  // An object's own behaviours go in before those of its children.
  for (const auto& component : object.components())
    if (Behaviour* behaviour = component->asBehaviour()) found.push_back(behaviour);
  for (const auto& child : object.children()) addBehavioursUnder(*child, found);
}

}  // namespace

std::vector<Behaviour*> behavioursUnder(const GameObject& root) {
  std::vector<Behaviour*> found;
  addBehavioursUnder(root, found);
  return found;
}

}  // namespace quillby

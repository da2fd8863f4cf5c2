#pragma once

#include <memory>

namespace quillby {

class Behaviour;
class GameObject;

// Something attached to a game object: a picture, a text, a button, a behaviour...
// Components are owned by their object and copied with it when a template is instantiated.
class Component {
 public:
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }

  // A copy of this component for `newOwner`, which is a copy of this component's object.
  virtual std::unique_ptr<Component> cloneFor(GameObject& newOwner) const = 0;

  // This component as a behaviour, or null: every step looks for the scene's behaviours among
  // all its components, and a cast by type name would cost each of them a string comparison.
  virtual Behaviour* asBehaviour() { return nullptr; }

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

}  // namespace quillby

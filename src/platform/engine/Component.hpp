#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>

namespace quillby {

class Behaviour;
class GameObject;

// A number for each component type, the same for equal types: steps and frames ask every object
// for its components by type many times over, and comparing two `typeid`s of different types
// compares their names.
std::size_t componentKind(const std::type_info& type);

template <typename T>
std::size_t componentKindOf() {
  static const std::size_t kind = componentKind(typeid(T));
  return kind;
}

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

  // The number of this component's own type, looked up once.
  std::size_t kind() const {
    if (kind_ == 0) kind_ = componentKind(typeid(*this));
    return kind_;
  }

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  mutable std::size_t kind_ = 0;
};

}  // namespace quillby

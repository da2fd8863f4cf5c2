#pragma once

#include <atomic>
#include <cstdint>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/RectTransform.hpp"

namespace quillby {

// A node of a scene: a name, a tag, an active flag, a rect inside its parent, ordered children and
// components. The object owns its children and components; the parent pointer is set by the owner.
class GameObject final {
 public:
  explicit GameObject(std::string name) : name_(std::move(name)) {}
  ~GameObject() { treeChanged(); }
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Active in the hierarchy and not scaled to nothing by itself or a parent: what a user can see.
  bool shownOnScreen() const;
  void setActive(bool active) { active_ = active; }

  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const;
  GameObject& addChild(std::unique_ptr<GameObject> child);
  GameObject& createChild(std::string name);
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  // Moves this object to another parent, keeping it alive.
  void setParent(GameObject& newParent);

  // A direct child by name.
  GameObject* findChild(std::string_view name) const;
  // The first descendant by name, depth first, children in order.
  GameObject* findDescendant(std::string_view name) const;
  // A descendant by a path of names separated by "/" ("Panel/Header/Title").
  GameObject* findPath(std::string_view path) const;
  // Every descendant (and this object) carrying `tag`, in tree order.
  std::vector<GameObject*> findAllWithTag(std::string_view tag);
  // "Canvas/Panel/Button": the names from the root down.
  std::string path() const;

  template <typename T, typename... Args>
  T& add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    adopt(std::move(component));
    return ref;
  }
  void adopt(std::unique_ptr<Component> component);

  // Steps and frames ask every object for its components several times over: a component type
  // that nothing derives from is found by the number of its exact type, cheaper than a cast.
  template <typename T>
  T* get() const {
    for (const auto& component : components_) {
      if constexpr (std::is_final_v<T>) {
        if (component->kind() == componentKindOf<T>()) return static_cast<T*>(component.get());
      } else if (auto* typed = dynamic_cast<T*>(component.get())) {
        return typed;
      }
    }
    return nullptr;
  }
  template <typename T>
  T* getInChildren() const {
    if (auto* own = get<T>()) return own;
    for (const auto& child : children_)
      if (auto* found = child->getInChildren<T>()) return found;
    return nullptr;
  }
  template <typename T>
  void collectInChildren(std::vector<T*>& found) const {
    if (auto* own = get<T>()) found.push_back(own);
    for (const auto& child : children_) child->collectInChildren(found);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // A deep copy: same name, tag, rect, active flag, components and children.
  std::unique_ptr<GameObject> clone() const;

  // Grows with every change to the shape of any tree of objects or to their components (a child
  // added, moved or removed, a component added, an object gone): a walk of a whole tree for its
  // components may keep its answer while this stands.
  static std::uint64_t treeRevision() { return treeRevision_.load(std::memory_order_relaxed); }

  // Marks this object for removal at the end of the frame.
  void destroy() {
    destroyed_ = true;
    destroyRequests_.fetch_add(1, std::memory_order_relaxed);
  }
  // Grows with every destroy() anywhere: a step that saw no new request has nothing to sweep.
  static std::uint64_t destroyRequests() {
    return destroyRequests_.load(std::memory_order_relaxed);
  }
  bool destroyed() const { return destroyed_; }
  // Removes children marked for removal, at any depth.
  void sweepDestroyed();

 private:
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool destroyed_ = false;
  RectTransform rect_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  static void treeChanged() { treeRevision_.fetch_add(1, std::memory_order_relaxed); }
  static inline std::atomic<std::uint64_t> treeRevision_{0};
  static inline std::atomic<std::uint64_t> destroyRequests_{0};
};

}  // namespace quillby

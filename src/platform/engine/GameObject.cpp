/*
 * Keeps a tree in which a parent owns its children and each child points back at its parent. Walks
 * up the parent pointers answer visibility and paths; walks down the children serve searches,
 * copies and sweeps. Whatever changes the tree's shape or components here also moves the tree
 * revision, so that answers kept from an earlier walk are known to be stale. Removal takes two
 * steps: an object is first marked, then freed by a sweep that starts above it.
 */
#include "platform/engine/GameObject.hpp"

#include <algorithm>

namespace quillby {

bool GameObject::activeInHierarchy() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_)
    if (!object->active_) return false;
  return true;
}

bool GameObject::shownOnScreen() const {
  if (!activeInHierarchy()) return false;
  // Zero on either axis is enough to hide the object, and so is a zero on an ancestor.
  for (const GameObject* object = this; object != nullptr; object = object->parent_)
    if (object->rect_.scale.x == 0 || object->rect_.scale.y == 0) return false;
  return true;
}

GameObject* GameObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject& GameObject::addChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  treeChanged();
  return *children_.back();
}

GameObject& GameObject::createChild(std::string name) {
  return addChild(std::make_unique<GameObject>(std::move(name)));
}

std::size_t GameObject::siblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  const std::size_t from = siblingIndex();
  // The index is the place after the move: with A B C D, moving A to 2 erases it first, then
  // inserts into B C D, giving B C A D. Too large an index means last.
  index = std::min(index, siblings.size() - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  treeChanged();
}

void GameObject::setParent(GameObject& newParent) {
  // A root has no owner to take it from, so it stays where it is.
  if (parent_ == nullptr || parent_ == &newParent) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& sibling) { return sibling.get() == this; });
  // Ownership is held here between the two lists; erasing the slot without this would delete the
  // object.
  auto self = std::move(*it);
  siblings.erase(it);
  newParent.addChild(std::move(self));
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

// A match deep inside the first child wins over a direct second child of the same name.
GameObject* GameObject::findDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (auto* found = child->findDescendant(name)) return found;
  }
  return nullptr;
}

GameObject* GameObject::findPath(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current != nullptr) {
    const auto slash = path.find('/');
    current = current->findChild(path.substr(0, slash));
    // "A/B" looks up A, then B among A's children. An empty path gives this object itself.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

std::vector<GameObject*> GameObject::findAllWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  if (tag_ == tag) found.push_back(this);
  for (const auto& child : children_) {
    auto inChild = child->findAllWithTag(tag);
    found.insert(found.end(), inChild.begin(), inChild.end());
  }
  return found;
}

std::string GameObject::path() const {
  return parent_ == nullptr ? name_ : parent_->path() + "/" + name_;
}

void GameObject::adopt(std::unique_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
  treeChanged();
}

std::unique_ptr<GameObject> GameObject::clone() const {
  auto copy = std::make_unique<GameObject>(name_);
  copy->tag_ = tag_;
  copy->active_ = active_;
  copy->rect_ = rect_;
  // Each component is cloned for the new object, not this one. The copy has no parent until
  // someone adds it, and a destroy mark is not carried over.
  for (const auto& component : components_) copy->adopt(component->cloneFor(*copy));
  for (const auto& child : children_) copy->addChild(child->clone());
  return copy;
}

void GameObject::sweepDestroyed() {
  // Erasing a child frees its whole subtree, so the descent below meets only survivors. The object
  // the sweep starts from is not removed, even if marked.
  if (std::erase_if(children_, [](const auto& child) { return child->destroyed_; }) > 0)
    treeChanged();
  for (const auto& child : children_) child->sweepDestroyed();
}

}  // namespace quillby

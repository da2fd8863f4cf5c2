#pragma once

#include <variant>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace quillby {

template <typename Self>
void Behaviour::handle(std::string name, void (Self::*method)(GameObject&)) {
  registerHandler(std::move(name), [this, method](const HandlerArgument& argument) {
    auto* const* object = std::get_if<GameObject*>(&argument);
    if (object == nullptr || *object == nullptr) {
      scene().reportError(typeName() + " handler needs an object argument");
      return;
    }
    (static_cast<Self*>(this)->*method)(**object);
  });
}

template <typename Self>
void Behaviour::handle(std::string name, void (Self::*method)(int)) {
  registerHandler(std::move(name), [this, method](const HandlerArgument& argument) {
    const int* value = std::get_if<int>(&argument);
    (static_cast<Self*>(this)->*method)(value ? *value : 0);
  });
}

template <typename Self>
void Behaviour::handle(std::string name, void (Self::*method)(const std::string&)) {
  registerHandler(std::move(name), [this, method](const HandlerArgument& argument) {
    const std::string* value = std::get_if<std::string>(&argument);
    (static_cast<Self*>(this)->*method)(value ? *value : std::string());
  });
}

template <typename T>
T& Behaviour::component(std::string_view nameOrPath) const {
  GameObject& found = object(nameOrPath);
  if (T* existing = found.get<T>()) return *existing;
  scene().reportError(std::string("object \"") + std::string(nameOrPath) +
                      "\" lacks a component that " + typeName() + " needs");
  return found.add<T>();
}

}  // namespace quillby

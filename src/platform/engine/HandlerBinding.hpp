#pragma once

#include <functional>
#include <string>
#include <variant>

namespace quillby {

class GameObject;

// What a layout handler is given: nothing, an object (the button itself or another), an int, or a
// string (also the value of an input field's event when the layout asks for it).
using HandlerArgument = std::variant<std::monostate, GameObject*, int, std::string>;

// A handler named by a layout file: "login.nameClicked" with an argument.
struct HandlerBinding {
  // Other: the object an event is about (the body that came in), given in place of self.
  enum class Argument { None, Self, Int, String, Object, EventValue, Other };
  std::string behaviour;
  std::string handler;
  Argument argument = Argument::None;
  int intValue = 0;
  std::string stringValue;  // the string argument, or the path of the object argument
};

// Turns a binding into a callable for one object; called again for each copy of a template, so
// that a copied button passes itself, not its template.
using EventCallable = std::function<void(const std::string& eventValue)>;
using BindingResolver = std::function<EventCallable(const HandlerBinding&, GameObject& self)>;

}  // namespace quillby

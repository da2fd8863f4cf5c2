#pragma once

#include "platform/engine/Behaviour.hpp"

namespace quillby {

class Text;
class Image;

// Holds a button's label and picture for the screen that fills them; it does nothing itself.
class MyButton final : public Behaviour {
 public:
  Text* text = nullptr;
  Image* image = nullptr;
};

}  // namespace quillby

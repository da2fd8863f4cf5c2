#pragma once

#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Geometry.hpp"

namespace quillby {

// A filled, optionally rounded rect, or a picture (a sprite: an asset path such as
// "pictures/apple.svg") tinted by the colour. Pointer presses stop at images that are raycast
// targets.
class Image final : public Component {
 public:
  std::string sprite;
  Colour colour{1, 1, 1, 1};
  float cornerRadius = 0;
  float borderWidth = 0;
  Colour borderColour{0, 0, 0, 0};
  float shadowOffset = 0;  // a soft drop shadow below, in canvas units
  bool preserveAspect = true;
  bool raycastTarget = true;

  std::unique_ptr<Component> cloneFor(GameObject&) const override {
    return std::make_unique<Image>(*this);
  }
};

}  // namespace quillby

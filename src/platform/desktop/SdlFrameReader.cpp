// Reading the drawn frame back, for screenshots and screen captures.

#include <SDL.h>

#include "platform/desktop/SdlFrontEnd.hpp"

namespace quillby {

Picture SdlFrontEnd::readFrame() {
  int width = 0, height = 0;
  if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return {};
  holdCurrentPicture();
  Picture frame(width, height, {});
  frame.rgba.resize(frame.byteCount());
  if (frame.rgba.empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                 frame.rgba.data(), width * 4) != 0)
    return {};
  return frame;
}

}  // namespace quillby

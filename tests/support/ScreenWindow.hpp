#pragma once

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/SdlFrontEnd.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {

// A screen under test drawn into a real (hidden, software) window on SDL's dummy video driver,
// one turn of the app's frame loop at a time.
struct ScreenWindow {
  explicit ScreenWindow(ScreenFixture& screen)
      : screen(screen), front(screen.log(), std::filesystem::path(QUILLBY_SOURCE_DIR) / "assets") {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    opened = front.open(WindowMode::Headless, 1280, 800);
  }

  // A step of the screen, then its frame drawn (when its picture changed) and shown; true when
  // it was drawn.
  bool frame() {
    screen.frames(1);
    const bool drawn = front.draw(*screen.engine().scene(), screen.engine().caretField(),
                                  screen.engine().frameCount(), screen.engine().focusedControl());
    front.present();
    return drawn;
  }

  ScreenFixture& screen;
  SdlFrontEnd front;
  bool opened = false;
};

}  // namespace quillby

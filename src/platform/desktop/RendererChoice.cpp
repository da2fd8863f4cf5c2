/*
 * Picks the renderer from the setting, or else by looking for a render node whose driver is not on
 * a short list of pixel copiers.
 */
#include "platform/desktop/RendererChoice.hpp"

#include <array>
#include <string>

namespace quillby {

RendererKind chooseRenderer(std::string_view setting, const std::filesystem::path& drmFolder) {
  if (setting == "software") return RendererKind::Software;
  if (setting == "accelerated") return RendererKind::Accelerated;
  return hasGraphicsProcessor(drmFolder) ? RendererKind::Accelerated : RendererKind::Software;
}

bool hasGraphicsProcessor(const std::filesystem::path& drmFolder) {
  constexpr std::array<std::string_view, 2> kPixelCopiers{"vgem", "vkms"};
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop, and so the answer
  // false.
  for (const auto& entry : std::filesystem::directory_iterator(drmFolder, error)) {
    if (!entry.path().filename().string().starts_with("renderD")) continue;
    // The link's last path part is the driver's name; an entry whose link cannot be read is passed
    // over.
    const auto driver = std::filesystem::read_symlink(entry.path() / "device" / "driver", error);
    if (error) continue;
    const std::string name = driver.filename().string();
    bool copier = false;
    for (std::string_view known : kPixelCopiers) copier = copier || name == known;
    if (!copier) return true;
  }
  return false;
}

}  // namespace quillby

#pragma once

#include <filesystem>
#include <string_view>

namespace quillby {

// How the window is drawn. The software renderer draws on the window's own surface and loads
// no GL library; the accelerated one asks the graphics driver for a GL (or similar) context.
enum class RendererKind { Software, Accelerated };

// The renderer the "renderer" setting asks for ("software" or "accelerated"); for any other value
// (unset, "auto"), accelerated only where the machine has a graphics processor. Without one, an
// accelerated renderer would be GL drawn on the processor: heavier and slower than SDL's own.
RendererKind chooseRenderer(std::string_view setting,
                            const std::filesystem::path& drmFolder = "/sys/class/drm");

// True when `drmFolder` lists a render node ("renderD128") of a real graphics driver: a cheap
// look at the kernel's device list that loads no library. Virtual drivers that only copy
// pixels (vgem, vkms) do not count.
bool hasGraphicsProcessor(const std::filesystem::path& drmFolder);

}  // namespace quillby

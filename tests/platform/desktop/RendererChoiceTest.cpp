/*
 * Checks which renderer is chosen from a setting and a folder of device nodes. Each row of the
 * table describes a machine, built as folders and links in a temporary folder of its own, so the
 * nodes of one case cannot sway the next.
 */
#include "platform/desktop/RendererChoice.hpp"

#include <gtest/gtest.h>

#include "support/TempFolder.hpp"

namespace quillby {
namespace {

// A fake of the kernel's device list: each node a folder whose device/driver links to the
// driver's folder, as in /sys/class/drm.
void addNode(const TempFolder& drm, const std::string& node, const std::string& driver) {
  // Accepts a folder that already exists, as when card0 and renderD128 share i915.
  std::filesystem::create_directories(drm / "drivers" / driver);
  std::filesystem::create_directories(drm / node / "device");
  // The driver is told only by the name of the folder this link points to; no file holds it.
  std::filesystem::create_directory_symlink(drm / "drivers" / driver,
                                            drm / node / "device" / "driver");
}

TEST(RendererChoiceTest, TheSettingForcesARendererElseTheMachineChooses) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> nodes;
    std::string setting;
    RendererKind expected;
  };
  const Case cases[] = {
      {"no graphics device", {}, "", RendererKind::Software},
      {"a graphics processor",
       {{"card0", "i915"}, {"renderD128", "i915"}},
       "",
       RendererKind::Accelerated},
      {"a display without a render node", {{"card0", "simpledrm"}}, "auto", RendererKind::Software},
      {"a virtual device that only copies pixels",
       {{"renderD128", "vgem"}},
       "",
       RendererKind::Software},
      {"forced to software", {{"renderD128", "amdgpu"}}, "software", RendererKind::Software},
      {"forced to accelerated", {}, "accelerated", RendererKind::Accelerated},
  };
  for (const Case& c : cases) {
    TempFolder drm;
    for (const auto& [node, driver] : c.nodes) addNode(drm, node, driver);
    EXPECT_EQ(chooseRenderer(c.setting, drm.path()), c.expected) << c.what;
  }
  // A device folder that does not exist counts as a machine without devices.
  EXPECT_EQ(chooseRenderer("", "/no/such/folder"), RendererKind::Software);
}

}  // namespace
}  // namespace quillby

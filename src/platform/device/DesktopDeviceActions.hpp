#pragma once

#include "platform/device/DeviceActions.hpp"

namespace quillby {

class Log;

// The desktop's forms: xdg-email for sharing, xdg-open for pages and mail links, started directly
// (never through a shell, so no text can become a command). There is no store to review in.
class DesktopDeviceActions final : public DeviceActions {
 public:
  explicit DesktopDeviceActions(Log& log) : log_(log) {}
  bool share(const std::string& subject, const std::string& text,
             const std::filesystem::path& attachment) override;
  bool openUrl(const std::string& url) override;
  bool requestReview() override;

 private:
  bool start(const std::vector<std::string>& arguments, const std::string& what);
  Log& log_;
};

}  // namespace quillby

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillby {

// What the app hands to the device: the share sheet, web pages and mail links, the store review.
class DeviceActions {
 public:
  virtual ~DeviceActions() = default;
  // Offers a text (and optionally a file) to the user's mail or sharing program.
  virtual bool share(const std::string& subject, const std::string& text,
                     const std::filesystem::path& attachment = {}) = 0;
  // Opens a web page or a mailto: link.
  virtual bool openUrl(const std::string& url) = 0;
  // Asks the store to show its rating prompt; false when no store is there.
  virtual bool requestReview() = 0;
};

// Keeps what was asked, for tests.
class RecordingDeviceActions final : public DeviceActions {
 public:
  struct Shared {
    std::string subject, text;
    std::filesystem::path attachment;
  };
  bool share(const std::string& subject, const std::string& text,
             const std::filesystem::path& attachment) override {
    shares.push_back({subject, text, attachment});
    return true;
  }
  bool openUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }
  bool requestReview() override {
    ++reviewRequests;
    return false;
  }
  std::vector<Shared> shares;
  std::vector<std::string> openedUrls;
  int reviewRequests = 0;
};

}  // namespace quillby

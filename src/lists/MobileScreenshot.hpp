#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/SampleListAddress.hpp"
#include "platform/engine/Behaviour.hpp"

namespace quillby {

class HttpCall;
struct HttpRequest;
struct HttpResponse;

// The import of a sample list: the page the web view shows is a list's picture in the upload
// folder; its file name names the list. The picture is downloaded as the child's scan photo and
// the sentences file beside it, if the site has one, as the list's sentences file; then the scan
// reads the picture's words and makes the list, which the custom-lists screen then shows.
// Nothing is made until both downloads are whole: a name the store refuses, a list the child has
// already, no network or a failed download each say so and leave no list behind.
class MobileScreenshot final : public Behaviour {
 public:
  MobileScreenshot();
  void onDestroy() override;

  // Starts an import of the page the web view shows (`SampleWebView::listSelected`); nothing
  // while one runs or the scan waits for its answer.
  void getScreenshot();
  // An import runs, or waits for the first answer on whether the internet can be reached.
  bool importing() const { return importing_ || awaitingReachability_; }

  // The new list's record: its name only.
  static inline std::vector<std::string> currentList;
  static void resetAppState() { currentList.clear(); }

  // Downloads are bounded in time and size.
  static constexpr std::chrono::seconds kDownloadTimeout{30};
  static constexpr std::chrono::seconds kProbeTimeout{10};
  static constexpr std::size_t kLargestPicture = 8u << 20;
  static constexpr std::size_t kLargestSentences = 1u << 20;
  // The one answer of a HEAD request that means the file is there.
  static constexpr int kFileThere = 200;

 private:
  std::optional<SampleListFile> newListOf(const std::string& address);
  Routine importList(std::string address);
  // A HEAD request to `address`; the file is there when it answers kFileThere.
  std::shared_ptr<HttpCall> RemoteFileExists(const std::string& address) const;
  void say(std::string_view table, std::string_view key);
  void refuse(std::string_view table, std::string_view key);
  void downloadFailed(const std::string& what, const HttpResponse& response);
  bool scanWaiting() const;
  void pressScan();

  bool importing_ = false;
  // The take-photo button was tapped before the first answer on whether the internet answers.
  bool awaitingReachability_ = false;
  std::string previousList_;
  // The sentences file this import wrote, removed again if the scan makes no list.
  std::filesystem::path sentencesWritten_;
};

// A GET that writes a file whole, or not at all, within the download time-out.
HttpRequest fileDownload(const std::string& address, const std::filesystem::path& file,
                         std::size_t largest);

}  // namespace quillby

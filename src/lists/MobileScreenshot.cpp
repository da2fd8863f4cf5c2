#include "lists/MobileScreenshot.hpp"

#include "core/FailureReasons.hpp"
#include "core/OutwardLinks.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/GC_Vision_Example.hpp"
#include "lists/ReachabilityWait.hpp"
#include "lists/SampleListAddress.hpp"
#include "lists/SampleWebView.hpp"
#include "lists/ScanPhoto.hpp"
#include "lists/WebViewObject.hpp"
#include "lists/customSpellingLists.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/Reachability.hpp"

namespace quillby {
namespace {

// Why a request brought no file, for the log.
std::string detailsOf(const HttpResponse& response) {
  if (response.status != 0) return "status " + std::to_string(response.status);
  return response.error.empty() ? "no answer" : response.error;
}

}  // namespace

// The body goes straight to the file, and the caller sets the size limit, since pictures and
// sentences files have different ones.
HttpRequest fileDownload(const std::string& address, const std::filesystem::path& file,
                         std::size_t largest) {
  HttpRequest request;
  request.url = address;
  request.timeout = MobileScreenshot::kDownloadTimeout;
  request.downloadTo = file;
  request.maxBodyBytes = largest;
  return request;
}

MobileScreenshot::MobileScreenshot() {
  handle("getScreenshot", &MobileScreenshot::getScreenshot);
}

// A HEAD request asks for the status without fetching the body, so the list's sentences file can
// be looked for first.
std::shared_ptr<HttpCall> MobileScreenshot::RemoteFileExists(const std::string& address) const {
  HttpRequest request;
  request.method = "HEAD";
  request.url = address;
  request.timeout = kProbeTimeout;
  return services().http->send(std::move(request));
}

void MobileScreenshot::onDestroy() {
  // Leaving before the scan has made the list ends the import: a later scan elsewhere is no
  // sample list's, and a list typed later under the same name gets no sentences of this one.
  if (GC_Vision_Example::fromSampleList) {
    // The flag is still set here only if no scan has succeeded and no download has failed since
    // the import began; a successful scan clears it before changing scene, so its list stays
    // selected and its sentences stay on disk.
    customSpellingLists::selectedList = previousList_;
    std::error_code ignored;
    if (!sentencesWritten_.empty()) std::filesystem::remove(sentencesWritten_, ignored);
  }
  GC_Vision_Example::fromSampleList = false;
}

void MobileScreenshot::say(std::string_view table, std::string_view key) {
  component<Text>("instructions").localize({std::string(table), std::string(key)});
}

// Shows the cancel button again as well as the message, because importList hides it while
// downloading.
void MobileScreenshot::refuse(std::string_view table, std::string_view key) {
  object("cancelButton").setActive(true);
  say(table, key);
}

bool MobileScreenshot::scanWaiting() const {
  // A scene without the scan behaviour gives a null pointer and counts as not waiting.
  const auto* scan = dynamic_cast<GC_Vision_Example*>(scene().behaviourOfType("GC_Vision_Example"));
  return scan != nullptr && scan->_isWaitingForResponse;
}

// A tap before the device has heard whether the internet answers waits for that answer rather
// than being refused as offline.
void MobileScreenshot::getScreenshot() {
  if (importing_ || scanWaiting()) return;
  startRoutine(onceReachabilityAnswered(*services().reachability, awaitingReachability_, [this] {
    if (importing_ || scanWaiting()) return;
    if (!services().reachability->online())
      return refuse("UI", "You require internet access to add a sample list");
    startRoutine(importList(SampleWebView::listSelected));
  }));
}

// The list an address would make, once the store would take it; otherwise the screen says why.
std::optional<SampleListFile> MobileScreenshot::newListOf(const std::string& address) {
  if (address == SampleWebView::kNotSelected) {
    say("UI", "You need to select a list before you can take a photo");
    return std::nullopt;
  }
  const std::string folder = OutwardLinks(*services().settings).sampleUploadFolder();
  if (!isUploadAddress(address, folder)) {
    refuse("Scripts", "Please select a list and try again");
    return std::nullopt;
  }
  const CustomListStore store(*services().prefs, *services().log, services().dataFolder);
  auto file = sampleListFile(address, folder);
  // The parent never typed this name: a file whose name the store would refuse is a sample that
  // cannot be imported, not a list name to change.
  if (!file || !store.sentencesFilePath(login::selectedChild, file->name)) {
    refuse("Scripts", "sampleCannotBeImported");
    return std::nullopt;
  }
  const auto check = store.checkNewListName(login::selectedChild, file->name);
  if (check == CustomListStore::Result::NameTaken) {
    refuse("Scripts", "You have already added this sample list");
    component<WebViewObject>("WebViewObject").GoBack();
    return std::nullopt;
  }
  if (check == CustomListStore::Result::NotSaved) {
    refuse("Scripts", CustomListStore::messageKey(check));
    return std::nullopt;
  }
  if (check != CustomListStore::Result::Done) {
    refuse("Scripts", "sampleCannotBeImported");
    return std::nullopt;
  }
  return file;
}

Routine MobileScreenshot::importList(std::string address) {
  const auto file = newListOf(address);
  if (!file) co_return;
  const std::string child = login::selectedChild;
  const auto sentencesFile =
      *CustomListStore(*services().prefs, *services().log, services().dataFolder)
           .sentencesFilePath(child, file->name);
  importing_ = true;
  sentencesWritten_.clear();
  object("cancelButton").setActive(false);
  object("takescreenshotbutton").setActive(false);
  say("UI", "Downloading the list, please wait...");
  GC_Vision_Example::fromSampleList = true;
  currentList = {file->name};
  previousList_ = customSpellingLists::selectedList;
  customSpellingLists::selectedList = file->name;

  // Each download lands whole under its name or not at all; the list is made only by the scan,
  // once both are there.
  HttpClient& http = *services().http;
  const auto picture = http.send(
      fileDownload(address, services().dataFolder / scanPhotoName(child), kLargestPicture));
  co_await until([&picture] { return picture->done(); });
  if (!picture->response().ok()) {
    downloadFailed("picture", picture->response());
    co_return;
  }
  const auto probe = RemoteFileExists(file->sentencesAddress);
  co_await until([&probe] { return probe->done(); });
  if (probe->response().status == kFileThere) {
    services().log->info("downloading sentences");
    const auto sentences =
        http.send(fileDownload(file->sentencesAddress, sentencesFile, kLargestSentences));
    co_await until([&sentences] { return sentences->done(); });
    if (!sentences->response().ok()) {
      downloadFailed("sentences file", sentences->response());
      co_return;
    }
    sentencesWritten_ = sentencesFile;
  }
  importing_ = false;
  component<Image>("photoImage").showFile(scanPhotoName(child));
  object("photoImage").setActive(true);
  pressScan();
}

void MobileScreenshot::downloadFailed(const std::string& what, const HttpResponse& response) {
  services().log->error("The sample list's " + what +
                        " could not be downloaded: " + detailsOf(response));
  importing_ = false;
  GC_Vision_Example::fromSampleList = false;
  currentList.clear();
  customSpellingLists::selectedList = previousList_;
  object("takescreenshotbutton").setActive(true);
  object("cancelButton").setActive(true);
  const Localization& texts = *services().localization;
  component<Text>("instructions")
      .setText(texts.text("UI", "The list could not be downloaded: ") +
               texts.text("UI", failureReasonKey(requestFailureOf(response))));
}

// The scan reads the downloaded picture as it reads a photo, and makes the list.
void MobileScreenshot::pressScan() {
  // A scan hides this button when it begins, so it is shown again before it is clicked.
  object("Canvas/Button_Annotate").setActive(true);
  object("takescreenshotbutton").setActive(false);
  component<Button>("Canvas/Button_Annotate").click();
}

}  // namespace quillby

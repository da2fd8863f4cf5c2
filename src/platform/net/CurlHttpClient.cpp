/*
 * Runs queued HTTP requests on worker threads, each through a curl handle of its own. A call
 * travels from send() through the queue to a worker, which performs it with no lock held and hands
 * the response to the HttpCall the sender polls. The mutex guards the queue and the stopping flag,
 * while a separate atomic flag lets curl's progress callback abort running transfers. Status 0
 * marks a request without a usable answer, and the error text then says why.
 */
#include "platform/net/CurlHttpClient.hpp"

#include <fstream>
#include <mutex>

#include "platform/engine/Log.hpp"
#include "platform/engine/WholeFile.hpp"
#include "platform/net/AddressForLog.hpp"
#include "platform/net/CurlLibrary.hpp"

namespace quillby {
namespace {

// curl's global start is not safe to run on two threads at once, and clients of a process may
// open the library on different workers.
void startCurl(const CurlLibrary& curl) {
  static std::mutex starting;
  std::lock_guard lock(starting);
  curl.globalInit(CURL_GLOBAL_DEFAULT);
}

// Collects the body straight into the response. The body never grows past the limit, so "limit -
// body.size()" in appendBody cannot wrap below zero: with a limit of 10 and 8 bytes held, a chunk
// of 3 is refused whole and one of 2 still fits.
struct BodySink {
  std::string& body;
  std::size_t limit;
  bool tooLarge = false;
};

// Returning less than it was given makes curl end the transfer.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
  auto& sink = *static_cast<BodySink*>(target);
  const std::size_t length = size * count;
  if (length > sink.limit - sink.body.size()) {
    sink.tooLarge = true;
    return 0;
  }
  sink.body.append(data, length);
  return length;
}

// One header line of the answer ("Name: value\r\n"); a status line starts the list again.
std::size_t keepHeader(char* data, std::size_t size, std::size_t count, void* target) {
  auto& headers = *static_cast<std::vector<std::pair<std::string, std::string>>*>(target);
  std::string_view line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  // An interim answer such as "100 Continue" brings a status line and headers of its own; clearing
  // here leaves only those of the final answer.
  if (line.starts_with("HTTP/")) {
    headers.clear();
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
      value.remove_prefix(1);
    headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  // Lines that are not kept, such as the blank one that ends the headers, also count as consumed,
  // since a smaller number would end the transfer.
  return size * count;
}

// Curl calls this often while a transfer runs, also while it connects; non-zero aborts it.
int abortWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

void stopOnCancel(const CurlLibrary& curl, CURL* easy, const std::atomic<bool>* cancel) {
  if (cancel == nullptr) return;
  curl.setOption(easy, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
  curl.setOption(easy, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
  // Curl leaves the progress callback uncalled until this option is set to 0.
  curl.setOption(easy, CURLOPT_NOPROGRESS, 0L);
}

// Owns the handle and header list of one request, so that every return from perform() releases
// them. Curl does not copy the list, so it has to live until the transfer is over.
struct CurlHandles {
  const CurlLibrary& curl;
  CURL* easy = curl.easyInit();
  curl_slist* headers = nullptr;
  ~CurlHandles() {
    curl.listFree(headers);
    if (easy != nullptr) curl.easyCleanup(easy);
  }
};

// For methods such as PUT and DELETE, setting the post fields makes curl send a body the way POST
// does, while the custom name replaces the verb. Curl keeps only a pointer to the body, so the
// request must outlive the transfer; the explicit size lets the body contain zero bytes.
void setMethod(const CurlLibrary& curl, CURL* easy, const HttpRequest& request) {
  if (request.method == "HEAD") {
    curl.setOption(easy, CURLOPT_NOBODY, 1L);
  } else if (request.method == "POST") {
    curl.setOption(easy, CURLOPT_POST, 1L);
  } else if (request.method != "GET") {
    curl.setOption(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  if (request.method != "GET" && request.method != "HEAD") {
    curl.setOption(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl.setOption(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
}

bool writeDownload(const std::filesystem::path& file, const std::string& body) {
  std::error_code error;
  // The error is not checked here: if the folder is still missing, writing the temporary file
  // fails and the result is false.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  return writeWholeFile(file, [&body](const std::filesystem::path& temporary) {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
    // Closing writes out what is still buffered, so the check for failure has to follow it.
    out.close();
    return !out.fail();
  });
}

}  // namespace

CurlHttpClient::CurlHttpClient(Log& log, int workers, std::string library)
    : log_(log), librarySoname_(std::move(library)) {
  for (int i = 0; i < std::max(1, workers); ++i) workers_.emplace_back([this] { work(); });
}

// curl and its TLS library are opened and started with the first request, not with the client: a
// run that asks nothing of the network never loads them. Null when curl cannot be used here.
const CurlLibrary* CurlHttpClient::library() {
  // A failed opening also counts as done, so it is not tried again and curl_ stays null for the
  // client's life. The pointer is set only after curl's global start.
  std::call_once(libraryOpened_, [this] {
    auto curl = std::make_unique<CurlLibrary>(librarySoname_);
    if (!curl->usable()) {
      log_.error("The internet cannot be reached: " + curl->library.failure());
      return;
    }
    startCurl(*curl);
    curl_ = std::move(curl);
  });
  return curl_.get();
}

// The order matters: stopping_ is set under the lock so that a worker about to wait cannot miss
// it, cancelled_ ends running transfers, and only after the joins is the queue read without a
// lock.
CurlHttpClient::~CurlHttpClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  cancelled_ = true;
  wake_.notify_all();
  for (auto& worker : workers_) worker.join();
  for (auto& [request, call] : queue_) call->finish({0, {}, "cancelled"});
}

std::shared_ptr<HttpCall> CurlHttpClient::send(HttpRequest request) {
  auto call = std::make_shared<HttpCall>();
  {
    std::lock_guard lock(mutex_);
    // A request queued now might find no worker to take it, so it is answered at once.
    if (stopping_) {
      call->finish({0, {}, "cancelled"});
      return call;
    }
    queue_.emplace_back(std::move(request), call);
  }
  wake_.notify_one();
  return call;
}

void CurlHttpClient::work() {
  for (;;) {
    std::pair<HttpRequest, std::shared_ptr<HttpCall>> next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Stopping wins over a filled queue; the destructor answers what remains there.
      if (stopping_) return;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    HttpResponse response = perform(next.first);
    // Once the client is cancelled, even an answer that arrived in full is replaced, and nothing
    // is logged for it.
    if (cancelled_) response = {0, {}, "cancelled"};
    if (response.status == 0 && !cancelled_)
      log_.error(next.first.method + " " + addressForLog(next.first.url) +
                 " got no answer: " + response.error);
    next.second->finish(std::move(response));
  }
}

HttpResponse CurlHttpClient::perform(const HttpRequest& request) {
  HttpResponse response;
  const CurlLibrary* library = this->library();
  if (library == nullptr) {
    response.error = "curl cannot be loaded";
    return response;
  }
  const CurlLibrary& curl = *library;
  const std::atomic<bool>* cancel = &cancelled_;
  CurlHandles handles{curl};
  if (handles.easy == nullptr) {
    response.error = "curl could not start a request";
    return response;
  }
  CURL* easy = handles.easy;
  char reason[CURL_ERROR_SIZE] = {};
  curl.setOption(easy, CURLOPT_URL, request.url.c_str());
  curl.setOption(easy, CURLOPT_ERRORBUFFER, reason);
  // Keeps curl from using signals for its time-outs, which is unsafe with several threads.
  curl.setOption(easy, CURLOPT_NOSIGNAL, 1L);
  curl.setOption(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl.setOption(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.setOption(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  // Connecting gets at most 5 seconds of the whole time: a 10000 ms request allows 5000 ms, a 2000
  // ms one all 2000.
  curl.setOption(easy, CURLOPT_CONNECTTIMEOUT_MS,
                 static_cast<long>(std::min<std::int64_t>(request.timeout.count(), 5000)));
  BodySink sink{response.body, request.maxBodyBytes};
  curl.setOption(easy, CURLOPT_WRITEFUNCTION, appendBody);
  curl.setOption(easy, CURLOPT_WRITEDATA, &sink);
  curl.setOption(easy, CURLOPT_HEADERFUNCTION, keepHeader);
  curl.setOption(easy, CURLOPT_HEADERDATA, &response.headers);
  // A declared length past the limit ends the request before any of it is read.
  curl.setOption(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl.setOption(easy, CURLOPT_ACCEPT_ENCODING, "");
  for (const auto& [name, value] : request.headers)
    handles.headers = curl.listAppend(handles.headers, (name + ": " + value).c_str());
  // An empty "Expect:" keeps curl from waiting for a "100 Continue" before large bodies.
  handles.headers = curl.listAppend(handles.headers, "Expect:");
  curl.setOption(easy, CURLOPT_HTTPHEADER, handles.headers);
  setMethod(curl, easy, request);
  stopOnCancel(curl, easy, cancel);

  const CURLcode result = curl.easyPerform(easy);
  // Tested before the general failure, because a refused chunk reaches us as a plain write error
  // that would hide the real cause.
  if (sink.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
    response.body.clear();
    response.headers.clear();
    return response;
  }
  if (result != CURLE_OK) {
    response.error = reason[0] != '\0' ? reason : curl.describe(result);
    response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    response.body.clear();
    response.headers.clear();
    return response;
  }
  long status = 0;
  curl.getInfo(easy, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  // The body is gathered in memory before it goes to the file, so maxBodyBytes limits downloads
  // too. An answer outside 2xx writes no file and keeps its body for the caller.
  if (request.downloadTo && response.ok()) {
    if (!writeDownload(*request.downloadTo, response.body)) {
      response.status = 0;
      response.error = "the answer could not be written to its file";
    }
    response.body.clear();
  }
  return response;
}

}  // namespace quillby

#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/loader/SharedLibrary.hpp"

namespace quillby {

// The functions of libcurl the HTTP client calls, resolved from the installed library when the
// first request is made (curl's header gives their types; the app does not link curl, nor the TLS
// libraries it pulls in).
struct CurlLibrary {
  explicit CurlLibrary(const std::string& soname);
  bool usable() const { return library.usable(); }

  SharedLibrary library;
  decltype(&::curl_global_init) globalInit = nullptr;
  decltype(&::curl_easy_init) easyInit = nullptr;
  decltype(&::curl_easy_setopt) setOption = nullptr;
  decltype(&::curl_easy_perform) easyPerform = nullptr;
  decltype(&::curl_easy_getinfo) getInfo = nullptr;
  decltype(&::curl_easy_strerror) describe = nullptr;
  decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&::curl_slist_append) listAppend = nullptr;
  decltype(&::curl_slist_free_all) listFree = nullptr;
};

}  // namespace quillby

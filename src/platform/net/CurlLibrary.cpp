/*
 * Fills the table of libcurl functions by exported name; a name that is not found leaves its
 * pointer null and makes usable() false, so callers check that before any call.
 */
#include "platform/net/CurlLibrary.hpp"

namespace quillby {

CurlLibrary::CurlLibrary(const std::string& soname) : library(soname) {
  library.resolve(globalInit, "curl_global_init");
  library.resolve(easyInit, "curl_easy_init");
  library.resolve(setOption, "curl_easy_setopt");
  library.resolve(easyPerform, "curl_easy_perform");
  library.resolve(getInfo, "curl_easy_getinfo");
  library.resolve(describe, "curl_easy_strerror");
  library.resolve(easyCleanup, "curl_easy_cleanup");
  library.resolve(listAppend, "curl_slist_append");
  library.resolve(listFree, "curl_slist_free_all");
}

}  // namespace quillby

#pragma once

#include <string>
#include <string_view>

namespace quillby {

// The address of a REST service as a setting gives it (scheme, host and port), or `fallback`
// when the setting is empty, without trailing slashes, so that paths can be added to it.
inline std::string serviceHost(std::string host, std::string_view fallback) {
  if (host.empty()) host = fallback;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

}  // namespace quillby

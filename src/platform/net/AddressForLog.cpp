/*
 * Shortens an address by cutting the query and fragment first, so nothing in them can be mistaken
 * for a scheme or host, then removing what precedes the host.
 */
#include "platform/net/AddressForLog.hpp"

namespace quillby {
namespace {

// Where the host part begins: after "scheme://", or at the start of an address without one.
std::size_t authorityStart(std::string_view address) {
  const std::size_t separator = address.find("://");
  if (separator == std::string_view::npos) return address.starts_with("//") ? 2 : 0;
  for (std::size_t at = 0; at < separator; ++at) {
    const char c = address[at];
    const bool schemeCharacter =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
        (at > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!schemeCharacter) return 0;
  }
  return separator + 3;
}

}  // namespace

std::string addressForLog(std::string_view address) {
  address = address.substr(0, address.find_first_of("?#"));
  const std::size_t start = authorityStart(address);
  const std::size_t end = std::min(address.find('/', start), address.size());
  // The last "@" counts: "u:p@q@host" leaves "host".
  const std::size_t at = address.substr(start, end - start).rfind('@');
  if (at == std::string_view::npos) return std::string(address);
  return std::string(address.substr(0, start)) + std::string(address.substr(start + at + 1));
}

}  // namespace quillby

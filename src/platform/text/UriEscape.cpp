#include "platform/text/UriEscape.hpp"

namespace quillby {
namespace {

bool isUnreserved(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

std::string escapeUriComponent(std::string_view utf8) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(utf8.size());
  for (const char character : utf8) {
    const auto byte = static_cast<unsigned char>(character);
    if (isUnreserved(byte)) {
      out.push_back(character);
    } else {
      out.push_back('%');
      out.push_back(kHexDigits[byte >> 4]);
      out.push_back(kHexDigits[byte & 0x0F]);
    }
  }
  return out;
}

std::string escapeMailAddress(std::string_view address) {
  const auto at = address.rfind('@');
  if (at == std::string_view::npos) return escapeUriComponent(address);
  return escapeUriComponent(address.substr(0, at)) + "@" +
         escapeUriComponent(address.substr(at + 1));
}

}  // namespace quillby

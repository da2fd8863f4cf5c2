/*
 * Percent-escapes text byte by byte for URIs and turns such escapes back into bytes. Escaping
 * accepts any bytes, while unescaping can fail and does not check that the result is valid UTF-8.
 */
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
    // Where char is signed, a byte such as 0xC3 would be negative and its shift a negative table
    // index; as unsigned it gives digits 12 and 3, so "%C3".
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
  // Only the last "@" stays literal: "a@b@c" becomes "a%40b@c".
  const auto at = address.rfind('@');
  if (at == std::string_view::npos) return escapeUriComponent(address);
  return escapeUriComponent(address.substr(0, at)) + "@" +
         escapeUriComponent(address.substr(at + 1));
}

std::optional<std::string> unescapeUriComponent(std::string_view escaped) {
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string text;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '%') {
      text += escaped[i];
      continue;
    }
    // A digit beyond the end counts as invalid, so "%4" at the end of the text fails without
    // reading past it.
    const int high = i + 1 < escaped.size() ? hex(escaped[i + 1]) : -1;
    const int low = i + 2 < escaped.size() ? hex(escaped[i + 2]) : -1;
    if (high < 0 || low < 0) return std::nullopt;
    text += static_cast<char>(high * 16 + low);
    // Skips the two digits; the loop's own increment skips the "%".
    i += 2;
  }
  return text;
}

}  // namespace quillby

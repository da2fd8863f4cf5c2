/*
 * Turns arbitrary text into database keys and back, and builds node paths from them. Paths are
 * values: adding a key copies the path and leaves the parent unchanged.
 */
#include "platform/database/DatabasePath.hpp"

#include "platform/text/HexDigit.hpp"

namespace quillby {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool needsEscape(unsigned char character) {
  switch (character) {
    case '.':
    case '#':
    case '$':
    case '[':
    case ']':
    case '/':
    // The escape sign is escaped too, or text typed as "%2F" would come back as "/"; it is stored
    // as "%252F" instead.
    case '%':
      return true;
    default:
      return character < 0x20 || character == 0x7F;
  }
}

}  // namespace

std::string escapeKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if (needsEscape(byte)) {
      key += '%';
      key += kHex[byte >> 4];
      key += kHex[byte & 0x0F];
    } else {
      key += character;
    }
  }
  return key;
}

std::string unescapeKey(std::string_view key) {
  std::string text;
  text.reserve(key.size());
  for (std::size_t at = 0; at < key.size(); ++at) {
    // Both digits must lie within the key: "%2F" at position 0 needs a size of at least 3. "%2" is
    // copied as it stands.
    if (key[at] == '%' && at + 2 < key.size()) {
      const int high = hexDigitValue(key[at + 1]);
      const int low = hexDigitValue(key[at + 2]);
      if (high >= 0 && low >= 0) {
        text += static_cast<char>(high * 16 + low);
        at += 2;
        continue;
      }
    }
    text += key[at];
  }
  return text;
}

DatabasePath DatabasePath::operator/(std::string_view key) const {
  DatabasePath child = *this;
  child.keys_.push_back(escapeKey(key));
  return child;
}

DatabasePath DatabasePath::storedChild(std::string_view storedKey) const {
  DatabasePath child = *this;
  // Not escaped again: a stored "a%2Fb" would otherwise become "a%252Fb" and address another node.
  child.keys_.emplace_back(storedKey);
  return child;
}

std::string DatabasePath::text() const {
  std::string joined;
  for (const auto& key : keys_) {
    if (!joined.empty()) joined += '/';
    joined += key;
  }
  return joined;
}

}  // namespace quillby

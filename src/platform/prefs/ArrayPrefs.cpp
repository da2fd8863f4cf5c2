/*
 * Packs arrays into single strings of a key-value store. Each array becomes a block of bytes that
 * opens with its type; ints follow as four bytes each, strings as one length byte each. The block
 * is stored as Base64, and for strings the joined text follows it after a separator. Readers check
 * type and sizes, and log and return an empty array on a mismatch, so callers cannot tell a
 * damaged entry from an empty one by the result.
 */
#include "platform/prefs/ArrayPrefs.hpp"

#include <cstdint>

#include "platform/text/Base64.hpp"
#include "platform/text/Utf16.hpp"

namespace quillby {
namespace {

constexpr std::uint8_t kIntArrayType = 1;
constexpr std::uint8_t kStringArrayType = 3;
// Each length is stored in one byte, which holds no more than 255.
constexpr std::size_t kMaxElementUnits = 255;
constexpr char kSeparator = '|';
// The separator can only follow a Base64 text of at least one four-character group.
constexpr std::size_t kMinSeparatorPosition = 4;

// Writes the lowest byte first on any machine: 258 becomes 2, 1, 0, 0.
void appendInt32(std::vector<std::uint8_t>& block, int value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8)
    block.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
}

// Starts from the highest byte, so 2, 1, 0, 0 gives 258 again. The caller makes sure that four
// bytes follow the offset.
int readInt32(const std::vector<std::uint8_t>& block, std::size_t offset) {
  std::uint32_t bits = 0;
  for (int index = 3; index >= 0; --index) bits = (bits << 8) | block[offset + index];
  return static_cast<int>(bits);
}

std::vector<int> repeated(int value, int size) {
  // A negative size must not reach the cast, which would turn it into a huge count.
  return size < 1 ? std::vector<int>{} : std::vector<int>(static_cast<std::size_t>(size), value);
}

}  // namespace

bool ArrayPrefs::setBool(std::string_view key, bool value) {
  return store_.setInt(key, value ? 1 : 0);
}

bool ArrayPrefs::getBool(std::string_view key, bool fallback) const {
  // Only a stored 1 reads as true; a stored 2 is false even when the fallback is true.
  return store_.getInt(key, fallback ? 1 : 0) == 1;
}

bool ArrayPrefs::setIntArray(std::string_view key, std::span<const int> values) {
  std::vector<std::uint8_t> block;
  block.reserve(1 + values.size() * 4);
  block.push_back(kIntArrayType);
  for (const int value : values) appendInt32(block, value);
  return store_.setString(key, encodeBase64(block));
}

std::vector<int> ArrayPrefs::getIntArray(std::string_view key) const {
  if (!store_.hasKey(key)) return {};
  const auto block = decodeBase64(store_.getString(key));
  // Two ints make 9 bytes, and (9 - 1) % 4 is 0. The empty test comes first because size() - 1
  // would wrap round on an empty block. A lone type byte passes as an array without elements.
  if (!block || block->empty() || (block->size() - 1) % 4 != 0) {
    logCorrupt(key);
    return {};
  }
  if ((*block)[0] != kIntArrayType) {
    log_.error(std::string(key) + " is not a Int32 array");
    return {};
  }
  std::vector<int> values;
  values.reserve((block->size() - 1) / 4);
  for (std::size_t offset = 1; offset < block->size(); offset += 4)
    values.push_back(readInt32(*block, offset));
  return values;
}

std::vector<int> ArrayPrefs::getIntArray(std::string_view key, int defaultValue, int size) const {
  // The default stands in for a missing key only; a damaged entry still gives an empty array.
  if (!store_.hasKey(key)) return repeated(defaultValue, size);
  return getIntArray(key);
}

bool ArrayPrefs::setStringArray(std::string_view key, std::span<const std::string> values) {
  std::vector<const std::string*> elements;
  elements.reserve(values.size());
  for (const std::string& value : values) elements.push_back(&value);
  return storeStrings(key, elements);
}

bool ArrayPrefs::setStringArray(std::string_view key,
                                std::span<const std::optional<std::string>> values) {
  std::vector<const std::string*> elements;
  elements.reserve(values.size());
  // A null pointer marks a missing element, which storeStrings refuses.
  for (const auto& value : values) elements.push_back(value ? &*value : nullptr);
  return storeStrings(key, elements);
}

// Stores nothing until every element has passed, so a refused array leaves the key's earlier value
// in place.
bool ArrayPrefs::storeStrings(std::string_view key,
                              const std::vector<const std::string*>& elements) {
  std::vector<std::uint8_t> block;
  block.reserve(1 + elements.size());
  block.push_back(kStringArrayType);
  std::u16string joined;
  for (const std::string* element : elements) {
    if (!element) {
      log_.error("Can't save null entries in the string array when setting " + std::string(key));
      return false;
    }
    const std::u16string units = toUtf16(*element);
    // Counts UTF-16 units, not bytes: a character outside the basic plane takes two, so 128 of
    // them are refused.
    if (units.size() > kMaxElementUnits) {
      log_.error("Strings cannot be longer than 255 characters when setting " + std::string(key));
      return false;
    }
    block.push_back(static_cast<std::uint8_t>(units.size()));
    joined += units;
  }
  return store_.setString(key, encodeBase64(block) + kSeparator + toUtf8(joined));
}

std::vector<std::string> ArrayPrefs::getStringArray(std::string_view key) const {
  if (!store_.hasKey(key)) return {};
  const std::string stored = store_.getString(key);
  // Base64 has no '|', so the first one ends the header and later ones belong to the text.
  const std::size_t separator = stored.find(kSeparator);
  const std::string_view header = std::string_view(stored).substr(0, separator);
  if (separator == std::string::npos || utf16Length(header) < kMinSeparatorPosition) {
    logCorrupt(key);
    return {};
  }
  const auto block = decodeBase64(header);
  if (!block || block->empty()) {
    logCorrupt(key);
    return {};
  }
  if ((*block)[0] != kStringArrayType) {
    log_.error(std::string(key) + " is not a string array");
    return {};
  }

  const std::u16string text = toUtf16(std::string_view(stored).substr(separator + 1));
  const std::u16string_view rest(text);
  std::vector<std::string> values;
  values.reserve(block->size() - 1);
  std::size_t position = 0;
  for (std::size_t index = 1; index < block->size(); ++index) {
    const std::size_t length = (*block)[index];
    // position never passes the end, so the subtraction cannot wrap. Lengths 2 and 3 split "abcde"
    // into "ab" and "cde"; with "abcd" the second finds only 2 units left and the whole array is
    // refused.
    if (length > rest.size() - position) {
      logCorrupt(key);
      return {};
    }
    values.push_back(toUtf8(rest.substr(position, length)));
    position += length;
  }
  return values;
}

std::vector<std::string> ArrayPrefs::getStringArray(std::string_view key,
                                                    std::string_view defaultValue, int size) const {
  if (!store_.hasKey(key)) {
    if (size < 1) return {};
    return std::vector<std::string>(static_cast<std::size_t>(size), std::string(defaultValue));
  }
  return getStringArray(key);
}

void ArrayPrefs::logCorrupt(std::string_view key) const {
  log_.error("Corrupt preference file for " + std::string(key));
}

}  // namespace quillby

/*
 * Converts bytes to padded base64 text and back. Both directions rest on one alphabet, from which
 * the decode table is built at compile time, so they cannot disagree. Decoding is strict: a wrong
 * length or a character outside the alphabet, line breaks included, gives nullopt.
 */
#include "platform/text/Base64.hpp"

#include <array>

namespace quillby {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> makeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  table.fill(kNotInAlphabet);
  for (std::size_t index = 0; index < kAlphabet.size(); ++index)
    table[static_cast<unsigned char>(kAlphabet[index])] = static_cast<std::int8_t>(index);
  return table;
}

constexpr auto kDecodeTable = makeDecodeTable();

// How many "=" end the text: 0, 1 or 2 are valid.
std::size_t paddingCount(std::string_view text) {
  std::size_t count = 0;
  while (count < text.size() && text[text.size() - 1 - count] == '=') ++count;
  return count;
}

}  // namespace

std::string encodeBase64(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Rounded up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t index = 0;
  for (; index + 3 <= bytes.size(); index += 3) {
    const std::uint32_t group = (bytes[index] << 16) | (bytes[index + 1] << 8) | bytes[index + 2];
    out.push_back(kAlphabet[(group >> 18) & 0x3F]);
    out.push_back(kAlphabet[(group >> 12) & 0x3F]);
    out.push_back(kAlphabet[(group >> 6) & 0x3F]);
    out.push_back(kAlphabet[group & 0x3F]);
  }
  const std::size_t rest = bytes.size() - index;
  if (rest == 0) return out;
  // One byte left gives two characters and "==", two give three and "=". The byte 0x4D becomes
  // 0x4D0000, whose top sextets 19 and 16 make "TQ==".
  std::uint32_t group = bytes[index] << 16;
  if (rest == 2) group |= bytes[index + 1] << 8;
  out.push_back(kAlphabet[(group >> 18) & 0x3F]);
  out.push_back(kAlphabet[(group >> 12) & 0x3F]);
  out.push_back(rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=');
  out.push_back('=');
  return out;
}

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  const std::size_t padding = paddingCount(text);
  // Only trailing "=" are counted; one earlier in the text is not in the alphabet and fails in the
  // loop.
  if (padding > 2) return std::nullopt;
  const std::string_view body = text.substr(0, text.size() - padding);

  std::vector<std::uint8_t> bytes;
  bytes.reserve(body.size() * 3 / 4);
  std::uint32_t accumulator = 0;
  int bits = 0;
  for (const char character : body) {
    const std::int8_t value = kDecodeTable[static_cast<unsigned char>(character)];
    if (value == kNotInAlphabet) return std::nullopt;
    // Old bits are never cleared: they shift out at the top, and the 0xFF mask below picks the
    // current byte. For "TQ==", 19 and 16 give 1232 with 12 bits; shifted right by 4 that is 0x4D,
    // and the last 4 bits are dropped.
    accumulator = (accumulator << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>((accumulator >> bits) & 0xFF));
    }
  }
  return bytes;
}

}  // namespace quillby

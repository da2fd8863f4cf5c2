/*
 * Converts between UTF-8 and UTF-16 and cuts text by either measure. All reading of UTF-8 goes
 * through decodeNext, so the conversion, the unit count, the validation and the cutting agree on
 * where a character ends and on how many U+FFFD a malformed stretch gives. Slicing goes through
 * UTF-16 and back, so it takes its handling of lone surrogates from toUtf8.
 */
#include "platform/text/Utf16.hpp"

#include <algorithm>
#include <cstdint>

namespace quillby {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The range the second byte of a sequence must fall in, which rules out overlong forms,
// encoded surrogates and code points above U+10FFFF.
struct LeadRule {
  int length;  // total bytes of the sequence, 0 for a byte that cannot start one
  unsigned char secondMin;
  unsigned char secondMax;
};

// Leads 0xC0 and 0xC1 could only start overlong forms and 0xF5 and up would exceed U+10FFFF, so
// they fall through to length 0, as do stray continuation bytes. The test for 0xED must stay ahead
// of the wider range that contains it, or encoded surrogates would pass.
LeadRule ruleFor(unsigned char lead) {
  if (lead < 0x80) return {1, 0, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

// Decodes the code point at `pos` and advances `pos` past it, or past the maximal ill-formed
// subsequence there (returning U+FFFD).
char32_t decodeNext(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  const LeadRule rule = ruleFor(lead);
  if (rule.length == 1) return lead;
  if (rule.length == 0) return kReplacement;
  // Keeps the payload bits of the lead: for length 3 the mask is 0xFF >> 4 = 0x0F, so 0xE2 gives
  // 2.
  char32_t codePoint = lead & (0xFF >> (rule.length + 1));
  for (int index = 1; index < rule.length; ++index) {
    if (pos >= text.size()) return kReplacement;
    const auto byte = static_cast<unsigned char>(text[pos]);
    const bool fits =
        index == 1 ? byte >= rule.secondMin && byte <= rule.secondMax : isContinuation(byte);
    // The byte that does not fit is not consumed, so it is decoded afresh next time: E2 82 41
    // gives U+FFFD and then "A".
    if (!fits) return kReplacement;
    codePoint = (codePoint << 6) | (byte & 0x3F);
    ++pos;
  }
  return codePoint;
}

void appendUtf16(std::u16string& out, char32_t codePoint) {
  if (codePoint < 0x10000) {
    out.push_back(static_cast<char16_t>(codePoint));
    return;
  }
  // U+1F600 leaves 0xF600, whose upper ten bits are 0x3D and lower ten 0x200, giving the pair D83D
  // DE00.
  codePoint -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

// Expects a code point that is not a surrogate, as it does not check. decodeNext never returns
// one, and toUtf8 replaces lone halves before calling.
void appendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: one unit takes at least one byte, and a surrogate pair takes four.
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) appendUtf16(out, decodeNext(utf8, pos));
  return out;
}

std::string toUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t index = 0; index < utf16.size(); ++index) {
    const char16_t unit = utf16[index];
    if (isHighSurrogate(unit) && index + 1 < utf16.size() && isLowSurrogate(utf16[index + 1])) {
      // Advancing `index` here consumes the low half, so the loop does not meet it again as a lone
      // surrogate. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
      const char32_t low = utf16[++index];
      appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (low - 0xDC00));
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

std::size_t utf16Length(std::string_view utf8) {
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < utf8.size();) length += decodeNext(utf8, pos) >= 0x10000 ? 2 : 1;
  return length;
}

std::string validUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t from = pos;
    const char32_t codePoint = decodeNext(text, pos);
    if (codePoint == kReplacement)
      appendUtf8(out, kReplacement);  // also a U+FFFD that was there: the same bytes
    else
      out.append(text.substr(from, pos - from));
  }
  return out;
}

std::vector<std::string> utf8Pieces(std::string_view text, std::size_t maxBytes) {
  constexpr std::size_t kLongestCharacter = 4;
  maxBytes = std::max(maxBytes, kLongestCharacter);
  // Cutting works on the validated text because a replacement takes three bytes, possibly more
  // than the bytes it stands for, and the limit must hold for the output.
  const std::string valid = validUtf8(text);
  std::vector<std::string> pieces;
  std::string piece;
  for (std::size_t pos = 0; pos < valid.size();) {
    const std::size_t from = pos;
    decodeNext(valid, pos);  // always advances, by one to four bytes
    // With a limit of 4, "aé€" has 1 + 2 bytes and then 3 more, so it splits into "aé" and "€". An
    // empty piece is never pushed, since a single character always fits the raised limit.
    if (piece.size() + (pos - from) > maxBytes) pieces.push_back(std::move(piece)), piece.clear();
    piece.append(valid, from, pos - from);
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

std::string utf16Slice(std::string_view utf8, std::size_t start, std::size_t count) {
  const std::u16string units = toUtf16(utf8);
  // `start` is clamped first so that the subtraction below cannot wrap around; a start past the
  // end gives an empty slice.
  start = std::min(start, units.size());
  count = std::min(count, units.size() - start);
  return toUtf8(std::u16string_view(units).substr(start, count));
}

}  // namespace quillby

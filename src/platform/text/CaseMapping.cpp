/*
 * Transforms UTF-8 text with ICU. Case mapping and composition take the same route: the bytes
 * become a UTF-16 UnicodeString, ICU changes that, and the result is written back as UTF-8.
 * Trimming skips this trip and moves two offsets inwards over the bytes, so what it keeps is
 * copied unchanged.
 */
#include "platform/text/CaseMapping.hpp"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace quillby {
namespace {

// An empty id needs the explicit root locale, since a default-constructed icu::Locale follows the
// process default. The id is copied because ICU wants a terminating null, which a string_view does
// not promise.
icu::Locale localeFor(std::string_view localeId) {
  if (localeId.empty()) return icu::Locale::getRoot();
  return icu::Locale(std::string(localeId).c_str());
}

icu::UnicodeString fromUtf8(std::string_view utf8) {
  return icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
}

std::string toUtf8String(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// The offset just past the code point starting at `offset`, and whether it is white space.
bool whiteSpaceAt(std::string_view utf8, std::size_t offset, std::size_t& next) {
  std::int32_t index = static_cast<std::int32_t>(offset);
  UChar32 codePoint = 0;
  U8_NEXT(utf8.data(), index, static_cast<std::int32_t>(utf8.size()), codePoint);
  next = static_cast<std::size_t>(index);
  // A malformed sequence gives a negative code point and counts as not blank, so trimming stops
  // there and keeps its bytes.
  return codePoint >= 0 && u_isUWhiteSpace(codePoint);
}

// The offset where the code point ending just before `end` starts, and whether it is white space.
bool whiteSpaceBefore(std::string_view utf8, std::size_t begin, std::size_t end,
                      std::size_t& start) {
  std::int32_t index = static_cast<std::int32_t>(end);
  UChar32 codePoint = 0;
  U8_PREV(utf8.data(), static_cast<std::int32_t>(begin), index, codePoint);
  start = static_cast<std::size_t>(index);
  return codePoint >= 0 && u_isUWhiteSpace(codePoint);
}

}  // namespace

std::string toLowerText(std::string_view utf8, std::string_view localeId) {
  icu::UnicodeString text = fromUtf8(utf8);
  text.toLower(localeFor(localeId));
  return toUtf8String(text);
}

std::string toUpperText(std::string_view utf8, std::string_view localeId) {
  icu::UnicodeString text = fromUtf8(utf8);
  text.toUpper(localeFor(localeId));
  return toUtf8String(text);
}

std::string trimText(std::string_view utf8) {
  // The ICU macros index with signed 32-bit integers, so longer text comes back untrimmed.
  if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) return std::string(utf8);
  std::size_t begin = 0;
  std::size_t next = 0;
  while (begin < utf8.size() && whiteSpaceAt(utf8, begin, next)) begin = next;
  // For " a" plus a no-break space (4 bytes), `begin` is 1 and `end` steps back from 4 to 2,
  // leaving "a". In all-blank text `begin` has already reached the end, and the result is empty.
  std::size_t end = utf8.size();
  std::size_t start = 0;
  while (end > begin && whiteSpaceBefore(utf8, begin, end, start)) end = start;
  return std::string(utf8.substr(begin, end - begin));
}

std::string composeText(std::string_view utf8) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::string(utf8);
  const icu::UnicodeString composed = nfc->normalize(fromUtf8(utf8), status);
  return U_FAILURE(status) ? std::string(utf8) : toUtf8String(composed);
}

}  // namespace quillby

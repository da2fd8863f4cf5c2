/*
 * Turns a locale tag into a synthesiser language by normalising it and looking for an exact match
 * in a small fixed table.
 */
#include "platform/speech/EspeakLanguage.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace quillby {

namespace {

struct LanguageRow {
  std::string_view localeTag;  // lower case, "-" separated
  std::string_view language;
  bool fallback;
};

constexpr std::array<LanguageRow, 7> kLanguages{{
    {"en-us", "en-us", false},
    {"en-gb", "en-gb", false},
    {"en-au", "en-gb", true},
    {"fr-fr", "fr", false},
    {"es-es", "es", false},
    {"de-de", "de", false},
    {"sv-se", "sv", false},
}};

std::string normalised(std::string_view tag) {
  std::string result(tag);
  // Taken as unsigned char because tolower() is undefined for negative values.
  std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) {
    return c == '_' ? '-' : static_cast<char>(std::tolower(c));
  });
  return result;
}

}  // namespace

EspeakLanguage espeakLanguageFor(std::string_view localeTag) {
  const std::string tag = normalised(localeTag);
  for (const LanguageRow& row : kLanguages) {
    // The whole tag must match: "fr_FR" finds fr, while "fr" or "fr-CA" ends at the en-us
    // fallback.
    if (row.localeTag == tag) return {std::string(row.language), row.fallback};
  }
  return {"en-us", true};
}

}  // namespace quillby

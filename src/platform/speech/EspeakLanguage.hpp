#pragma once

#include <string>
#include <string_view>

namespace quillby {

// The synthesiser language that speaks a locale tag, and whether it stands in for a language the
// synthesiser has no voice of.
struct EspeakLanguage {
  std::string language;
  bool fallback = false;
};

// "en-US" -> en-us, "en-GB" -> en-gb, "en-AU" -> en-gb (fallback), "fr-FR" -> fr, "es-ES" -> es,
// "de-DE" -> de, "sv-SE" -> sv. Case and "_" for "-" do not matter; any other tag falls back to
// en-us.
EspeakLanguage espeakLanguageFor(std::string_view localeTag);

}  // namespace quillby

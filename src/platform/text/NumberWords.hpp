#pragma once

#include <string>
#include <string_view>

namespace quillby {

// A whole number written out in words as the language of `localeId` ("en_GB", "fr_FR", "es_ES",
// "de_DE", "sv_SE", ...) writes it: "one hundred and five", "soixante et onze",
// "veintiuno", "einundzwanzig", "etthundraåtta". Words are lower case and the text has no blank
// at either end. Locales of other languages are written in English.
std::string numberToWords(int number, std::string_view localeId);

}  // namespace quillby

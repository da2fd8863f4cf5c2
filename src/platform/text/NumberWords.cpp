#include "platform/text/NumberWords.hpp"

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <mutex>

namespace quillby {
namespace {

constexpr char16_t kSoftHyphen = u'\u00AD';

// English keeps the "and" after the hundreds, as the British and Australian schools teach it and
// as most American children hear it; the other languages use their ordinary counting rules.
std::string languageOf(std::string_view localeId) {
  const std::string language(localeId.substr(0, localeId.find_first_of("_-")));
  if (language == "fr" || language == "es" || language == "de" || language == "sv") return language;
  return "en";
}

std::unique_ptr<icu::RuleBasedNumberFormat> makeSpeller(const std::string& language) {
  UErrorCode status = U_ZERO_ERROR;
  auto speller = std::make_unique<icu::RuleBasedNumberFormat>(
      icu::URBNF_SPELLOUT, icu::Locale(language.c_str()), status);
  if (U_FAILURE(status)) return nullptr;
  const char16_t* ruleSet =
      language == "en" ? u"%spellout-numbering-verbose" : u"%spellout-numbering";
  speller->setDefaultRuleSet(icu::UnicodeString(ruleSet), status);
  return U_FAILURE(status) ? nullptr : std::move(speller);
}

// One speller per language, made on first use; formatting is not safe to share across threads.
std::string spell(int number, const std::string& language) {
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<icu::RuleBasedNumberFormat>> spellers;
  std::scoped_lock guard(lock);
  auto& speller = spellers[language];
  if (!speller) speller = makeSpeller(language);
  if (!speller) return std::to_string(number);
  icu::UnicodeString words;
  speller->format(static_cast<int32_t>(number), words);
  // Compound words carry soft hyphens as break hints; the games lay out letters, not hints.
  words.findAndReplace(icu::UnicodeString(kSoftHyphen), icu::UnicodeString());
  // "one million, two hundred thousand": no comma inside a number a child spells.
  words.findAndReplace(u", ", u" ");
  // French is written in its traditional spelling: "vingt et un", as in "cent un".
  if (language == "fr") words.findAndReplace(u"-et-", u" et ");
  std::string out;
  words.toUTF8String(out);
  return out;
}

}  // namespace

std::string numberToWords(int number, std::string_view localeId) {
  return spell(number, languageOf(localeId));
}

}  // namespace quillby

/*
 * Compares UTF-8 texts with an ICU collator made once from the device's locale. When ICU cannot
 * make the collator or a comparison fails, the order falls back to plain byte order, so callers
 * get an order either way and see no error.
 */
#include "platform/localization/Collation.hpp"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <string>

#include "platform/localization/Culture.hpp"

namespace quillby {

struct TextCollator::Impl {
  std::unique_ptr<icu::Collator> collator;
};

namespace {

std::string collationLocale(std::string_view deviceLocale) {
  const std::string id = icuLocaleId(deviceLocale);
  return id.empty() || id == "C" || id == "POSIX" ? "root" : id;
}

}  // namespace

TextCollator::TextCollator(std::string_view deviceLocale) : impl_(std::make_unique<Impl>()) {
  UErrorCode status = U_ZERO_ERROR;
  impl_->collator.reset(
      icu::Collator::createInstance(icu::Locale(collationLocale(deviceLocale).c_str()), status));
  // Leaves the pointer null as the mark that compare has to use byte order.
  if (U_FAILURE(status)) impl_->collator.reset();
}

// Defaulted here and not in the header because unique_ptr needs the complete Impl to destroy it.
TextCollator::~TextCollator() = default;
TextCollator::TextCollator(TextCollator&&) noexcept = default;
TextCollator& TextCollator::operator=(TextCollator&&) noexcept = default;

int TextCollator::compare(std::string_view a, std::string_view b) const {
  // Byte order puts "Z" before "a" and "é" after "z".
  if (!impl_->collator) return a.compare(b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result = impl_->collator->compareUTF8(
      icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
      icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  if (U_FAILURE(status)) return a.compare(b);
  return static_cast<int>(result);
}

}  // namespace quillby

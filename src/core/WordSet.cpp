/*
 * Looks words up by binary search over line offsets into one text buffer. Assigning only stores
 * the source; the first contains or size call runs build, which fills mutable members, so even a
 * const call can change the set.
 */
#include "core/WordSet.hpp"

#include <algorithm>

namespace quillby {

void WordSet::assign(Source source) {
  clear();
  source_ = std::move(source);
}

void WordSet::assign(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    // Compares addresses, not text, so a repeat of the first word still gets its separator.
    if (&word != &words.front()) text += '\n';
    text += word;
  }
  assign([text = std::move(text)]() -> std::optional<std::string> { return text; });
}

void WordSet::clear() {
  source_ = nullptr;
  // Swapping with a temporary gives the buffer's memory back, which a plain clear would normally
  // keep.
  std::string().swap(text_);
  std::vector<std::uint32_t>().swap(starts_);
  built_ = false;
}

bool WordSet::contains(std::string_view word) const {
  build();
  // Finds the first line not less than the word, so equality is still checked below. The
  // comparison must order lines as build sorted them.
  const auto found = std::lower_bound(
      starts_.begin(), starts_.end(), word,
      [&](std::uint32_t start, std::string_view sought) { return lineAt(start) < sought; });
  return found != starts_.end() && lineAt(*found) == word;
}

std::size_t WordSet::size() const {
  build();
  return starts_.size();
}

std::string_view WordSet::lineAt(std::uint32_t start) const {
  const std::string_view text = text_;
  const auto end = text.find('\n', start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// Lines end at every line feed and nothing else, as the app's text assets are split.
void WordSet::build() const {
  if (built_) return;
  // Set before the source runs, so a source that gives nothing is not asked again.
  built_ = true;
  if (!source_) return;
  std::optional<std::string> text = source_();
  source_ = nullptr;
  if (!text) return;
  text_ = std::move(*text);
  // The text "b\na\nb" gives starts 0, 2 and 4; sorting puts 2 first, and unique then keeps one of
  // the two "b" lines.
  starts_.push_back(0);
  for (std::size_t at = text_.find('\n'); at != std::string::npos; at = text_.find('\n', at + 1))
    starts_.push_back(static_cast<std::uint32_t>(at + 1));
  const auto byLine = [&](std::uint32_t a, std::uint32_t b) { return lineAt(a) < lineAt(b); };
  const auto sameLine = [&](std::uint32_t a, std::uint32_t b) { return lineAt(a) == lineAt(b); };
  std::sort(starts_.begin(), starts_.end(), byLine);
  starts_.erase(std::unique(starts_.begin(), starts_.end(), sameLine), starts_.end());
  starts_.shrink_to_fit();
}

}  // namespace quillby

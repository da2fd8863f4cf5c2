#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillby {

// A language's words, one a line, for "is this a word?" checks. Only the list editor asks, and a
// language's list is up to 350,000 words, so the words are read on the first question and held
// compactly: the text as read and, in the words' order, where each distinct line starts.
class WordSet final {
 public:
  using Source = std::function<std::optional<std::string>()>;

  // The words are the lines `source` gives (none when it gives nothing), read on the first
  // question.
  void assign(Source source);
  void assign(const std::vector<std::string>& words);
  void clear();
  bool contains(std::string_view word) const;
  // How many distinct words.
  std::size_t size() const;
  // Whether the words have been read from their source.
  bool read() const { return built_; }

 private:
  void build() const;
  std::string_view lineAt(std::uint32_t start) const;

  mutable Source source_;
  mutable std::string text_;
  mutable std::vector<std::uint32_t> starts_;
  mutable bool built_ = false;
};

}  // namespace quillby

#pragma once

#include <memory>
#include <string_view>

namespace quillby {

// Text order by a culture's rules (ICU collation): "é" sorts beside "e" in French, "ö" after "z"
// in Swedish. Safe to share between threads once made; comparing is const.
class TextCollator final {
 public:
  // `deviceLocale` as the environment gives it ("sv_SE.UTF-8"); the root order when unknown.
  explicit TextCollator(std::string_view deviceLocale);
  ~TextCollator();
  TextCollator(TextCollator&&) noexcept;
  TextCollator& operator=(TextCollator&&) noexcept;

  // Negative, zero or positive as `a` sorts before, with or after `b`.
  int compare(std::string_view a, std::string_view b) const;
  bool less(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quillby

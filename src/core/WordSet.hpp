#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quillby {

// The word list as a set, for "is this a word?" checks. Building the set of a whole language's
// list takes longer than the rest of start-up together, and only the list editor asks, so it is
// built from the words on the first question and dropped when the words change.
class WordSet final {
 public:
  void assign(const std::vector<std::string>& words) {
    words_ = &words;
    set_.clear();
    built_ = false;
  }
  void clear() {
    words_ = nullptr;
    set_.clear();
    built_ = false;
  }
  bool contains(std::string_view word) const {
    build();
    return set_.contains(std::string(word));
  }
  std::size_t size() const {
    build();
    return set_.size();
  }

 private:
  void build() const {
    if (built_) return;
    if (words_ != nullptr) {
      set_.reserve(words_->size());
      set_.insert(words_->begin(), words_->end());
    }
    built_ = true;
  }

  const std::vector<std::string>* words_ = nullptr;
  mutable std::unordered_set<std::string> set_;
  mutable bool built_ = false;
};

}  // namespace quillby

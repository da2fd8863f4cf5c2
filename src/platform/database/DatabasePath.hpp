#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillby {

// A key of the realtime database made from any text: ".", "#", "$", "[", "]", "/", "%" and the
// control characters become "%XX" (upper-case hex), so that a child's name can neither nest
// ("a/b"), nor address another node, nor be refused by a hosted database. Reversible: the boards
// show `unescapeKey(key)`, the name as it was typed.
std::string escapeKey(std::string_view text);
// The text a key was made from; a "%" not followed by two hex digits stays as it is.
std::string unescapeKey(std::string_view key);

// A node's place in the realtime database: its keys from the root, each escaped as it is added.
// The root has no keys.
class DatabasePath final {
 public:
  DatabasePath() = default;
  explicit DatabasePath(std::string_view key) { keys_.push_back(escapeKey(key)); }

  DatabasePath operator/(std::string_view key) const;
  DatabasePath operator/(int number) const { return *this / std::to_string(number); }
  // The child under a key as a read returned it (already escaped).
  DatabasePath storedChild(std::string_view storedKey) const;

  const std::vector<std::string>& keys() const { return keys_; }
  bool isRoot() const { return keys_.empty(); }
  // The escaped keys joined by "/": "DailySpellingChallenge/2/150/Mia AU".
  std::string text() const;

 private:
  std::vector<std::string> keys_;
};

}  // namespace quillby

// Stored texts of every shape, valid, damaged and random, read as both kinds of array. Under the
// address sanitizer this shows that no stored value makes a read crash or run past its data, and
// that every read either succeeds silently or logs an error and returns an empty array.
#include <gtest/gtest.h>

#include <random>

#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/MemoryPreferenceStore.hpp"
#include "platform/text/Base64.hpp"

namespace quillby {
namespace {

class StoredTextMaker final {
 public:
  explicit StoredTextMaker(unsigned seed) : random_(seed) {}

  std::string next() {
    switch (pick(4)) {
      case 0:
        return randomBytes(pick(24));
      case 1:
        return mutated(validStringArray());
      case 2:
        return mutated(validIntArray());
      default:
        return randomHeader() + "|" + randomBytes(pick(40));
    }
  }

 private:
  std::size_t pick(std::size_t bound) { return random_() % bound; }

  std::string randomBytes(std::size_t count) {
    // Mostly Base64 characters and "|", with some high bytes for ill-formed UTF-8.
    static constexpr std::string_view kPool =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=||";
    std::string text;
    for (std::size_t index = 0; index < count; ++index)
      text.push_back(pick(5) == 0 ? static_cast<char>(0x80 + pick(128))
                                  : kPool[pick(kPool.size())]);
    return text;
  }

  std::string randomHeader() {
    std::vector<std::uint8_t> block(pick(8));
    for (auto& byte : block) byte = static_cast<std::uint8_t>(pick(4) == 0 ? pick(256) : pick(6));
    if (!block.empty() && pick(2) == 0) block[0] = 3;
    return encodeBase64(block);
  }

  std::string validStringArray() {
    MemoryPreferenceStore store;
    Log log;
    ArrayPrefs prefs(store, log);
    std::vector<std::string> words(pick(6));
    for (auto& word : words) word = randomBytes(pick(12));
    prefs.setStringArray("k", words);
    return store.getString("k");
  }

  std::string validIntArray() {
    std::vector<std::uint8_t> block{1};
    for (std::size_t index = pick(5) * 4; index > 0; --index)
      block.push_back(static_cast<std::uint8_t>(pick(256)));
    return encodeBase64(block);
  }

  std::string mutated(std::string text) {
    for (std::size_t edits = pick(4); edits > 0 && !text.empty(); --edits) {
      const std::size_t at = pick(text.size());
      switch (pick(3)) {
        case 0:
          text.erase(at, 1);
          break;
        case 1:
          text.insert(at, 1, randomBytes(1)[0]);
          break;
        default:
          text[at] = randomBytes(1)[0];
      }
    }
    return text;
  }

  std::mt19937 random_;
};

TEST(ArrayPrefsFuzz, NoStoredTextBreaksAReadAndErrorsGiveEmptyArrays) {
  StoredTextMaker maker(20240611);
  MemoryPreferenceStore store;
  Log log;
  ArrayPrefs prefs(store, log);
  int readsWithError = 0;
  int readsWithElements = 0;
  for (int round = 0; round < 5000; ++round) {
    const std::string stored = maker.next();
    store.setString("key", stored);

    log.startCapture();
    const std::vector<int> numbers = prefs.getIntArray("key", 0, 6);
    const auto intErrors = log.captured(LogLevel::Error);
    EXPECT_LE(intErrors.size(), 1u) << stored;
    if (!intErrors.empty()) {
      EXPECT_TRUE(numbers.empty()) << stored;
    }

    log.startCapture();
    const std::vector<std::string> words = prefs.getStringArray("key", "", 0);
    const auto stringErrors = log.captured(LogLevel::Error);
    EXPECT_LE(stringErrors.size(), 1u) << stored;
    if (!stringErrors.empty()) {
      EXPECT_TRUE(words.empty()) << stored;
    }
    for (const auto& word : words) EXPECT_LE(word.size(), 3u * 255u);

    EXPECT_EQ(store.getString("key"), stored);
    readsWithError += !intErrors.empty() + !stringErrors.empty();
    readsWithElements += !numbers.empty() + !words.empty();
  }
  // The maker must reach both outcomes for the run to mean anything.
  EXPECT_GT(readsWithError, 1000);
  EXPECT_GT(readsWithElements, 500);
}

}  // namespace
}  // namespace quillby

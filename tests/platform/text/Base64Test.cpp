/*
 * Checks that bytes encode to padded text in the standard Base64 alphabet and that decoding
 * accepts only that form. Known pairs are run in both directions, malformed texts must give an
 * empty optional, and random blocks must survive encoding followed by decoding.
 */
#include "platform/text/Base64.hpp"

#include <gtest/gtest.h>

#include <random>

namespace quillby {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(Base64, EncodesTheStandardVectors) {
  const std::pair<std::string_view, std::string_view> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(encodeBase64(bytesOf(plain)), encoded);
    EXPECT_EQ(decodeBase64(encoded), bytesOf(plain)) << encoded;
  }
}

TEST(Base64, UsesPlusAndSlashForTheHighValues) {
  // The 24 bits split into sixes as 62, 63, 62, 63, which are the digits + / + /.
  const std::vector<std::uint8_t> bytes = {0xFB, 0xFF, 0xBF};
  EXPECT_EQ(encodeBase64(bytes), "+/+/");
  EXPECT_EQ(decodeBase64("+/+/"), bytes);
}

TEST(Base64, RefusesMalformedText) {
  // Some entries are four characters long, so length alone can't refuse them: Zm-v uses the
  // URL-safe alphabet and the last one is four non-ASCII bytes.
  for (const std::string_view text :
       {"Zg", "Zg=", "Z===", "====", "Zm9v=Yg=", "Zm-v", "Zm_v", "Zm9 ", " Zm9v", "Zm9v\n",
        "AwMD|catdog", "\xC3\xA9\xC3\xA9"}) {
    EXPECT_FALSE(decodeBase64(text).has_value()) << text;
  }
}

TEST(Base64, RandomBlocksRoundTrip) {
  // A fixed seed keeps failures repeatable; sizes run from 0 to 39, so every remainder modulo 3
  // can occur.
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::uint8_t> bytes(random() % 40);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    const std::string encoded = encodeBase64(bytes);
    EXPECT_EQ(encoded.size() % 4, 0u);
    EXPECT_EQ(decodeBase64(encoded), bytes);
  }
}

}  // namespace
}  // namespace quillby

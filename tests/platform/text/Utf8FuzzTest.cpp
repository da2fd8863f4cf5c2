// Random bytes through the one UTF-8 decoder that all typed and scripted input passes.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/text/Utf16.hpp"

namespace quillby {
namespace {

// Bytes weighted towards the ones that make decoding hard: continuation bytes, leads of every
// length, the bytes that can never appear.
std::string randomBytes(std::mt19937& random) {
  static const unsigned char tricky[] = {0x80, 0xBF, 0xC0, 0xC2, 0xDF, 0xE0, 0xED, 0xEF,
                                         0xF0, 0xF4, 0xF5, 0xFF, 'a',  0x00, 0x9F, 0xA0};
  std::uniform_int_distribution<int> length(0, 64), pick(0, 3), any(0, 255),
      trick(0, sizeof tricky - 1);
  std::string bytes(static_cast<std::size_t>(length(random)), '\0');
  for (char& byte : bytes)
    byte = static_cast<char>(pick(random) == 0 ? any(random) : tricky[trick(random)]);
  return bytes;
}

TEST(Utf8Fuzz, AnyBytesComeOutValidAndSplitCleanly) {
  std::mt19937 random(20261227);
  for (int round = 0; round < 5000; ++round) {
    // An exact-size heap copy, so reading one byte past the end is caught.
    const std::string source = randomBytes(random);
    const std::vector<char> exact(source.begin(), source.end());
    const std::string_view bytes(exact.data(), exact.size());

    const std::string valid = validUtf8(bytes);
    ASSERT_EQ(validUtf8(valid), valid) << "not valid UTF-8 after cleaning, round " << round;
    ASSERT_EQ(toUtf8(toUtf16(valid)), valid) << "round " << round;
    ASSERT_LE(valid.size(), bytes.size() * 3);

    const std::size_t most = 4 + static_cast<std::size_t>(round % 30);
    std::string joined;
    for (const std::string& piece : utf8Pieces(bytes, most)) {
      ASSERT_FALSE(piece.empty());
      ASSERT_LE(piece.size(), most);
      ASSERT_EQ(validUtf8(piece), piece) << "a piece split a character, round " << round;
      joined += piece;
    }
    ASSERT_EQ(joined, valid) << "round " << round;
  }
}

TEST(Utf8Fuzz, ValidTextIsKeptAndTheHardCasesAreReplaced) {
  const std::pair<std::string, std::string> cases[] = {
      {"caf\xC3\xA9 \xF0\x9F\x90\xB1", "caf\xC3\xA9 \xF0\x9F\x90\xB1"},
      {std::string(40, '\x80'),
       [] {
         std::string out;
         for (int i = 0; i < 40; ++i) out += "\xEF\xBF\xBD";
         return out;
       }()},
      {"a\xE2\x82", "a\xEF\xBF\xBD"},                            // a character cut short at the end
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // an overlong "/"
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // an encoded surrogate
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(validUtf8(input), expected);
  EXPECT_EQ(utf8Pieces("\xC3\xA9\xC3\xA9\xC3\xA9", 5),
            (std::vector<std::string>{"\xC3\xA9\xC3\xA9", "\xC3\xA9"}));
}

}  // namespace
}  // namespace quillby

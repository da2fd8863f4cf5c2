#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillby {

// Standard Base64 (alphabet A-Z a-z 0-9 + /), padded with "=" to a multiple of four characters,
// with no line breaks.
std::string encodeBase64(std::span<const std::uint8_t> bytes);

// Decodes padded standard Base64. Any other character (white space included), a length that is not
// a multiple of four or padding anywhere but the end gives nullopt. Unused low bits of the last
// character are ignored, as the usual decoders do.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

}  // namespace quillby

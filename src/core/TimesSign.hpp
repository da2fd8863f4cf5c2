#pragma once

#include <string_view>

namespace quillby {

// The multiplication sign between two numbers, with its spaces, as every screen writes it: the
// maths questions, their results rows, the games panel's title and the grown-ups' gate.
inline constexpr std::string_view kTimesSign = " \u00d7 ";

}  // namespace quillby

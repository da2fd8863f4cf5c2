#pragma once

namespace quillby {

// Whether a clip played, or a recording made, starts again from the beginning at its end.
enum class Looping { Once, Loop };

}  // namespace quillby

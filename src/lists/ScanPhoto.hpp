#pragma once

#include <string>

namespace quillby {

// The scan photo of a child: the picture a camera capture or a sample download writes and the
// scan reads, directly in the data folder. One per child, replaced whole by each capture.
inline std::string scanPhotoName(const std::string& child) {
  return child + "photo.png";
}

}  // namespace quillby

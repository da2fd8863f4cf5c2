#pragma once

#include <string_view>

namespace quillby {

// Child names become preference-key prefixes and the child's folder name in the data folder. A
// name that would change a path (a separator, "." or "..", a control character) is refused, as is
// a name spelled like a profile slot key ("name2"), which the slots would read back as empty.
bool isSafeChildName(std::string_view name);

// The length rule of the profile screen: 3 to 14 UTF-16 units, nothing trimmed.
bool hasChildNameLength(std::string_view name);

}  // namespace quillby

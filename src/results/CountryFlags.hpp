#pragma once

#include <string>
#include <string_view>

namespace quillby {

// The flag picture of a two-letter region code ("AU" gives "art/flags/auflag.svg"); a neutral
// picture for a region without a flag of its own and for anything that is no region code.
std::string flagPicture(std::string_view region);

}  // namespace quillby

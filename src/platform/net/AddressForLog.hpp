#pragma once

#include <string>
#include <string_view>

namespace quillby {

// The one form in which an address reaches the log: without the name and password before the
// host ("user:secret@"), the query and the fragment, any of which may carry a key. Every log
// line that names an address passes it through here.
std::string addressForLog(std::string_view address);

}  // namespace quillby

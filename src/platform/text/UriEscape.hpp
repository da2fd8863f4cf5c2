#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillby {

// Escapes text for use as one component of a URI (a path segment or a query value): the
// unreserved characters A-Z a-z 0-9 - . _ ~ stay, every other byte of the UTF-8 text becomes
// %XX with upper-case hex digits, so "/", "?", "&", "#" and "%" cannot change what the URI says.
std::string escapeUriComponent(std::string_view utf8);

// The text of an escaped URI component: each %XX becomes its byte; "+" stays "+". A "%" not
// followed by two hex digits gives nullopt.
std::optional<std::string> unescapeUriComponent(std::string_view escaped);

// A mail address for a "mailto:" link: the parts before and after its last "@" are escaped as
// components, so no character of a configured address can add a header or a second recipient.
std::string escapeMailAddress(std::string_view address);

}  // namespace quillby

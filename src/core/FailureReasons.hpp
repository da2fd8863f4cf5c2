#pragma once

#include <optional>
#include <string_view>

#include "platform/net/HttpClient.hpp"

namespace quillby {

// The "UI" entry that tells a parent, in the app's language, why a request to a service failed:
// a short plain reason that follows a screen's own opening ("The list could not be made: ").
// The library's words stay in the log. Every screen that shows a failed request words it so.
std::string_view failureReasonKey(RequestFailure failure);

// The same for a scan, which can also fail before anything is sent (its photo cannot be read).
std::string_view scanFailureReasonKey(std::optional<RequestFailure> failure);

}  // namespace quillby

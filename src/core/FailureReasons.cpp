/*
 * Turns a request failure into a text key; a scan without a request failure gets a key of its own.
 */
#include "core/FailureReasons.hpp"

namespace quillby {

std::string_view failureReasonKey(RequestFailure failure) {
  switch (failure) {
    case RequestFailure::NoAnswer:
      return "failureNoAnswer";
    case RequestFailure::TooSlow:
      return "failureTooSlow";
    case RequestFailure::Refused:
      return "failureRefused";
    case RequestFailure::NotUnderstood:
      return "failureNotUnderstood";
  }
  // Reached only by a value outside the enumerators handled above.
  return "failureNoAnswer";
}

std::string_view scanFailureReasonKey(std::optional<RequestFailure> failure) {
  return failure ? failureReasonKey(*failure) : "failurePhotoUnreadable";
}

}  // namespace quillby

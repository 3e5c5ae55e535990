/*
 * Builds the message of a run-time error and throws it. RaiseRunTimeError creates a RunTimeError,
 * whose constructor has Report compose the text for the std::runtime_error base, so what() returns
 * the whole message and number() the bare code.
 */
#include "runtime/error.h"

#include <string>

namespace rt {
namespace {

std::string StandardText(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::kInvalidArgument:
      return "Invalid procedure call or argument";
    case ErrorNumber::kOverflow:
      return "Overflow";
    case ErrorNumber::kSubscriptOutOfRange:
      return "Subscript out of range";
    case ErrorNumber::kDivisionByZero:
      return "Division by zero";
    case ErrorNumber::kObjectRequired:
      return "Object required";
    case ErrorNumber::kPictureFailed:
      return "Invalid picture";
    case ErrorNumber::kWindowFailed:
      return "Window operation failed";
  }
  // Reached by a number without an enumerator, which the enum can hold because its underlying type
  // is int.
  return "Application-defined or object-defined error";
}

std::string Report(ErrorNumber number, const std::string& detail) {
  std::string text =
      "Run-time error '" + std::to_string(static_cast<int>(number)) + "': " + StandardText(number);
  // Subscript error with detail "x" reads: Run-time error '9': Subscript out of range (x).
  if (!detail.empty()) text += " (" + detail + ")";
  return text;
}

}  // namespace

RunTimeError::RunTimeError(ErrorNumber number, const std::string& detail)
    : std::runtime_error(Report(number, detail)), number_(number) {}

void RaiseRunTimeError(ErrorNumber number, const std::string& detail) {
  throw RunTimeError(number, detail);
}

}  // namespace rt

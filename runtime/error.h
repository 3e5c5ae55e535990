#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// The run-time errors the program can meet, numbered as the desktop runtime numbers them.
enum class ErrorNumber : int {
  kInvalidArgument = 5,
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kObjectRequired = 424,
  kPictureFailed = 481,
  kWindowFailed = 482,
};

// A run-time error: it leaves every handler and ends the program through the standard
// error report (RunProgram catches it).
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(ErrorNumber number, const std::string& detail = {});
  ErrorNumber number() const { return number_; }

 private:
  ErrorNumber number_;
};

[[noreturn]] void RaiseRunTimeError(ErrorNumber number, const std::string& detail = {});

// Thrown by program end so that the stack unwinds out of the handlers to RunProgram,
// which closes the window and ends the process.
struct ProgramEnd {
  int status = 0;
};

}  // namespace rt

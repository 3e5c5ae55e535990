#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

// An Xvfb server of the test's own, on a display number the server picks itself, so that tests
// never collide with another X server on the machine.
class XvfbServer {
 public:
  // Starts Xvfb with one screen of the given size; throws std::runtime_error when it cannot.
  explicit XvfbServer(const std::string& screen = "1024x768x24");
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // The value for DISPLAY, e.g. ":3".
  const std::string& display() const { return display_; }
  pid_t pid() const { return pid_; }
  // Ends the server at once, as a crash would.
  void Kill();

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace testing_support

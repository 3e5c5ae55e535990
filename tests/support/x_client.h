#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/picture.h"

struct _XDisplay;

namespace testing_support {

// A pixel-exact copy of part of a window: 0 for black, 1 for white, 2 for any other colour.
struct Capture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  friend bool operator==(const Capture&, const Capture&) = default;
};

// The same area of a stored picture, coded as Capture codes its pixels.
Capture CaptureOf(const rt::Picture& picture);
// Reads a frame from the resources folder: number 1 … 36.
rt::PictureRef LoadFrame(int number);
// All 36 stored frames as the screen should show them, read once.
const std::vector<Capture>& StoredFrames();
// The number 1 … 36 of the stored frame the capture shows, or 0.
int FrameNumber(const Capture& capture);

// The test's own connection to the X server, looking at the program as a person would.
class XClient {
 public:
  explicit XClient(const std::string& display);
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  // The top-level window whose WM_NAME is `caption`, once it is mapped; 0 after `timeout`.
  unsigned long WaitForWindow(const std::string& caption, std::chrono::milliseconds timeout);
  bool Exists(unsigned long window);
  void Size(unsigned long window, int& width, int& height);
  std::string TextProperty(unsigned long window, const std::string& name);
  std::vector<long> CardinalProperty(unsigned long window, const std::string& name);
  Capture Grab(unsigned long window, int x, int y, int width, int height);
  // Waits until the area shows something other than `previous`; returns it, or `previous`.
  Capture WaitForChange(unsigned long window, const Capture& previous,
                        std::chrono::milliseconds timeout);

 private:
  _XDisplay* display_;
};

}  // namespace testing_support

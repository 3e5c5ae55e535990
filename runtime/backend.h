#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/picture.h"

namespace rt {

// What a backend needs to build the one window: sizes in pixels.
struct WindowSpec {
  std::string caption;
  int client_width = 0;
  int client_height = 0;
  int box_width = 0;  // the picture box, at the client's top-left corner
  int box_height = 0;
  int edge = 0;  // the picture box's sunken border
};

// Native input, already turned into the layer's own terms at the backend's edge.
struct InputEvent {
  enum class Kind {
    kCharacter,     // a typed character; `code` in the system's character set
    kPointerMove,   // `x`, `y` in client pixels; `buttons` held, `shift` keys held
    kClick,         // the left button released over the picture box
    kDoubleClick,   // the second press of a double-click, after its first click
    kCloseRequest,  // the system asks the window to close
  };
  Kind kind = Kind::kCharacter;
  int code = 0;
  int x = 0, y = 0;
  int buttons = 0, shift = 0;
};

// The small interface every backend fills: the real X11 and Win32 windows, and the scripted
// backend that tests drive.
class Backend {
 public:
  virtual ~Backend() = default;

  // Builds and shows the window, with the keyboard focus on the picture box.
  virtual void CreateWindow(const WindowSpec& spec) = 0;
  // Shows the picture at the top-left of the picture box's interior; false on failure.
  virtual bool ShowPicture(const PictureRef& picture) = 0;
  // Appends every pending event, in order of arrival, without waiting.
  virtual void PollEvents(std::vector<InputEvent>& events) = 0;
  virtual bool HideWindow() = 0;
  virtual void CloseWindow() = 0;
  // Shows a run-time error report to the person at the screen.
  virtual void ReportError(std::string_view message) = 0;
  // Spends the time of `count` empty iterations of the pause.
  virtual void SpendIterations(std::uint64_t count) = 0;
};

}  // namespace rt

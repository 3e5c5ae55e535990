#pragma once

#include <cstdint>
#include <optional>

#include "runtime/backend.h"

// Window messages turned into the layer's events. The parameters are the messages' WPARAM and
// LPARAM as plain integers, so that no Windows type leaves the backend's own source files.
namespace rt::win32 {

// WM_CHAR of an ANSI window: the character in the system's ANSI code page, 0 … 255.
InputEvent CharacterOf(std::uintptr_t wparam);

// WM_MOUSEMOVE: client pixels, negative left of or above the client while the pointer is
// captured; buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt.
InputEvent PointerMoveOf(std::uintptr_t wparam, std::intptr_t lparam, bool alt_held);

// The client pixel a mouse message's LPARAM gives, each half a signed 16-bit number.
int PointerX(std::intptr_t lparam);
int PointerY(std::intptr_t lparam);

// True while a mouse message's WPARAM still has any of the three buttons held.
bool AnyButtonHeld(std::uintptr_t wparam);

// Turns the left button's messages into clicks and double-clicks: a release over the client is
// a click, except the release that ends a double-click, whose first release was the click.
class ClickTracker {
 public:
  void Press() { release_is_click_ = true; }
  // WM_LBUTTONDBLCLK, which takes the place of the second press.
  InputEvent DoublePress();
  // WM_LBUTTONUP at client pixel (x, y).
  std::optional<InputEvent> Release(int x, int y, int client_width, int client_height);

 private:
  bool release_is_click_ = true;
};

}  // namespace rt::win32
